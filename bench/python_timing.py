"""The Python module's call beside Debian's python3-num2words (lang='cz') over the same numbers:
n_i = (i * 7919 + 13) mod 10^9, the list the C benchmarks take, the first COUNT of them. Prints
the time per call of each, the best of REPEATS rounds taken in turns, and their ratio. A timing, not a test.

Usage: PYTHONPATH=PREFIX/lib/python3/dist-packages /usr/bin/python3 bench/python_timing.py \\
    [COUNT [REPEATS]]"""

import sys
import time

import num2words
import slovy


def round_time(function, numbers):
    start = time.perf_counter()
    for n in numbers:
        function(n)
    return (time.perf_counter() - start) / len(numbers)


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 100_000
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    numbers = [(i * 7919 + 13) % 10**9 for i in range(count)]
    theirs = num2words.num2words
    calls = {
        "slovy.words": slovy.words,
        "slovy.money_minor": slovy.money_minor,
        "num2words(lang='cz')": lambda n: theirs(n, lang="cz"),
    }
    # The rounds of the calls take turns, so that a busy spell of the machine falls on all of
    # them alike; each keeps its best round.
    best = dict.fromkeys(calls, float("inf"))
    for _ in range(repeats):
        for name, function in calls.items():
            best[name] = min(best[name], round_time(function, numbers))
    for name, seconds in best.items():
        print(f"{name + ':':24}{seconds * 1e6:6.2f} µs a call")
    ratio = best["num2words(lang='cz')"] / best["slovy.words"]
    print(f"slovy.words is {ratio:.1f} x faster than num2words")


if __name__ == "__main__":
    main()
