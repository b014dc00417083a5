// What the page does for the game beyond its canvas: the sound from the player's first touch
// or key (a browser starts none before), the game paused while the page is hidden
// (platform/core/PauseWhenHiddenWeb.cpp), the debug tools with ?debug in the page's address,
// and what the browser cannot do, said once.
if (typeof document !== 'undefined') {
  // SDL makes its audio context when the game opens its sound device, maybe after the first
  // touch: the context is looked up at each use.
  const audioContext = function () {
    return Module['SDL2'] && Module['SDL2'].audioContext;
  };
  let touched = false;

  const startSound = function () {
    touched = true;
    const context = audioContext();
    if (context && context.state === 'suspended') context.resume();
    if (context && context.state !== 'suspended') {
      for (const kind of ['pointerdown', 'touchstart', 'keydown']) window.removeEventListener(kind, startSound, true);
    }
  };
  for (const kind of ['pointerdown', 'touchstart', 'keydown']) window.addEventListener(kind, startSound, true);

  document.addEventListener('visibilitychange', function () {
    const hidden = document.visibilityState === 'hidden';
    if (Module['_gpPageHidden']) Module['_gpPageHidden'](hidden ? 1 : 0);
    const context = audioContext();
    if (!context) return;
    if (hidden) {
      context.suspend();
    } else if (touched) {
      context.resume();
    }
  });

  const debug = new URLSearchParams(window.location.search).has('debug');
  if (debug) Module['arguments'] = [].concat(Module['arguments'] || [], '--debug');
  console.log('In the browser the game saves no screenshots (no S key)' +
              (debug ? '.' : ', and shows no frame rate or debug console: add ?debug to the page\'s address for them.'));
}
