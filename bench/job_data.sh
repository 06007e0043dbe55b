#!/bin/bash
# The job's data set, shared by the job benchmarks: 200 records of a name, two group variables
# and seven measures, from a fixed sequence so that every run reads the same file.
# write_job_csv: writes job.csv in the current directory.
write_job_csv() {
  awk 'BEGIN {
    print "NAME,GROUP,SEX,AGE,HEIGHT,WEIGHT,SCORE,PULSE,HOURS,INCOME"
    seed = 12345
    for (i = 1; i <= 200; i++) {
      line = sprintf("P%03d,%s,%s", i, substr("ABCDE", i % 5 + 1, 1), (i % 2) ? "M" : "F")
      for (k = 1; k <= 7; k++) {
        seed = (seed * 1103515245 + 12345) % 2147483648
        line = line sprintf(",%.1f", 20 + k * 10 + (seed % 1000) / 10)
      }
      print line
    }
  }' >job.csv
}
