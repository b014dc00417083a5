#pragma once

namespace platform {

// Keeps the files of the data folder where they outlast the process. On the desktop the disk
// does that by itself. In the browser the data folder is an in-memory copy of the page's
// persistent storage (IndexedDB), loaded before the game starts and written back after each
// committed save; the browser may refuse that storage (a private window, a full quota, no
// IndexedDB), and the game then plays on with what it saves kept for this page only.
//
//   database.Commit();
//   sync.Committed();
//   if (sync.Refused()) ... tell the player that progress cannot be saved
class StorageSync {
 public:
  virtual ~StorageSync() = default;

  // After each save committed to a file of the data folder (a database's transaction, a line
  // appended): writes the data folder back where it is kept, without waiting for it.
  virtual void Committed() noexcept = 0;
  // Whether what is saved now cannot be kept: the storage was refused when the page loaded, or
  // a write-back failed since.
  virtual bool Refused() const noexcept = 0;

  // This platform's: never refused and doing nothing on the desktop; the page's storage in the
  // browser.
  static StorageSync& Platform() noexcept;
};

}  // namespace platform
