/* The floor that the game's windowed figures are measured against: a bare SDL program that
 * opens a 540x960 window with an accelerated renderer and clears and presents it, nothing
 * else. It logs the game's line at its first frame, so that bench/startup.sh times both alike.
 *   floor [--frames N] [--seconds S] [--vsync on|off]
 * --frames N presents N frames (1 by default) and, with more than one, prints the median and
 * 99th percentile of a frame in ms, as bench_GameSceneFrame does for the game; --seconds S
 * presents frames for S seconds (for the memory and CPU of an idle window). */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int CompareDoubles(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  long frames = 1;
  double seconds = 0;
  int vsync = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (strcmp(argv[i], "--frames") == 0) frames = atol(argv[i + 1]);
    else if (strcmp(argv[i], "--seconds") == 0) seconds = atof(argv[i + 1]);
    else if (strcmp(argv[i], "--vsync") == 0) vsync = strcmp(argv[i + 1], "off") != 0;
  }
  if (frames < 1) frames = 1;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))
             : NULL;
  if (!renderer) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  double* times = calloc((size_t)frames, sizeof *times);
  const double frequency = (double)SDL_GetPerformanceFrequency();
  const Uint64 started = SDL_GetPerformanceCounter();
  for (long i = 0; i < frames || (SDL_GetPerformanceCounter() - started) / frequency < seconds; ++i) {
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 93, 183, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (i == 0) fprintf(stderr, "[info] The first frame is on screen.\n");
    if (times && i < frames) times[i] = (SDL_GetPerformanceCounter() - before) * 1000.0 / frequency;
  }
  if (times && frames > 1) {
    qsort(times, (size_t)frames, sizeof *times, CompareDoubles);
    printf("BM_FloorFrame %.3f ms median_ms=%.3f p99_ms=%.3f\n", times[frames / 2], times[frames / 2],
           times[(frames * 99) / 100]);
  }
  free(times);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
