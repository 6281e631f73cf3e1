/* SPDX-License-Identifier: MIT */
/* word_pairs.c - what scripts/make-word-pairs.sh takes from a sphinxbase
 * n-gram model: for the words read from standard input (capitals, one a
 * line) that the model knows, each word's log10 probability, back-off
 * weight and log10 probability of ending a sentence, and the log10 probability of each word after another (or after
 * the start of a sentence, <S>) where the model holds that pair and says
 * more than its back-off would. All values in hundredths of log10, rounded.
 *
 * The library is asked for every pair of the words (ngram_bg_score tells
 * whether the pair's own bigram answered), so it takes a few minutes.
 *
 * Output, unsorted (the script sorts it):
 *   "1 WORD PROB BACKOFF END"  one a word the model knows, and
 *                              "1 <S> 0 BACKOFF END", END there the end's
 *                              own probability
 *   "2 WORD NEXT PROB"     one a kept pair
 * Only making the data file needs this and libsphinxbase; the program never
 * does. Usage: word_pairs MODEL < WORDS */
#include <ctype.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: word_pairs MODEL < WORDS\n");
    return 2;
  }
  logmath_t *lmath = logmath_init(1.0001, 0, 0);
  ngram_model_t *model = ngram_model_read(NULL, argv[1], NGRAM_AUTO, logmath_retain(lmath));
  if (model == NULL) {
    fprintf(stderr, "word_pairs: cannot read %s\n", argv[1]);
    return 1;
  }
  const int32 size = (int32)ngram_model_get_counts(model)[0];
  const int32 start = ngram_wid(model, "<s>");
  const int32 unknown = ngram_unknown_wid(model);
  const int32 end = ngram_wid(model, "</s>");
  char **names = calloc((size_t)size, sizeof *names); /* our capitals of each word read */
  int32 *words = calloc((size_t)size + 1, sizeof *words);
  double *prob = calloc((size_t)size, sizeof *prob); /* log10 */
  int32 count = 0;

  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\r\n")] = 0;
    char lower[256];
    const size_t n = strlen(line);
    for (size_t i = 0; i <= n; ++i) lower[i] = (char)tolower((unsigned char)line[i]);
    const int32 wid = ngram_wid(model, lower);
    if (n == 0 || wid < 0 || wid == unknown || wid == start || wid >= size || names[wid]) continue;
    names[wid] = strdup(line);
    words[count++] = wid;
    prob[wid] = logmath_log_to_log10(lmath, ngram_score(model, lower, NULL));
  }
  names[start] = strdup("<S>");
  words[count] = start;

  long kept = 0;
  for (int32 i = 0; i <= count; ++i) {
    const int32 first = words[i];
    double backoff = 0;
    int found = 0;
    /* The pairs first, then the back-off, which any pair the model lacks shows. */
    for (int32 j = 0; j < count && !found; ++j) {
      int32 used = 0;
      const int32 score = ngram_bg_score(model, words[j], first, &used);
      if (used == 1) {
        backoff = logmath_log_to_log10(lmath, score) - prob[words[j]];
        found = 1;
      }
    }
    const long backoffHundredths = lround(100.0 * backoff);
    int32 used = 0;
    const double ends = first == start ? logmath_log_to_log10(lmath, ngram_score(model, "</s>", NULL))
                                       : logmath_log_to_log10(lmath, ngram_bg_score(model, end, first, &used));
    printf("1 %s %ld %ld %ld\n", names[first], first == start ? 0L : lround(100.0 * prob[first]), backoffHundredths,
           lround(100.0 * ends));
    for (int32 j = 0; j < count; ++j) {
      int32 used = 0;
      const int32 score = ngram_bg_score(model, words[j], first, &used);
      if (used != 2) continue;
      const long p = lround(100.0 * logmath_log_to_log10(lmath, score));
      /* A pair that says what the back-off says is left to it. */
      if (p == backoffHundredths + lround(100.0 * prob[words[j]])) continue;
      ++kept;
      printf("2 %s %s %ld\n", names[first], names[words[j]], p);
    }
    if (i % 2000 == 0) fprintf(stderr, "word_pairs: %d of %d words\n", i, count);
  }
  fprintf(stderr, "word_pairs: %d words, %ld pairs kept; log10 P(junk | got) = %.2f\n", count, kept,
          logmath_log_to_log10(lmath, ngram_score(model, "junk", "got", NULL)));
  ngram_model_free(model);
  logmath_free(lmath);
  return 0;
}
