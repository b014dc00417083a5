/* Proves that a program links against the libraries through their .pc files, threads on. */
#include <SDL.h>
#include <SDL_ttf.h>

int main(void) {
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    return 1;
  }
  SDL_version shaped;
  SDL_TTF_VERSION(&shaped);
  TTF_Quit();
  SDL_Quit();
  return shaped.major == 2 ? 0 : 1;
}
