#!/bin/sh
# Writes the shipped help file samples/pravone.TXT (Windows-1252, CR LF line ends) from its
# UTF-8 source samples/help/pravone.txt. Run it after every change of the source.
set -eu
cd "$(dirname "$0")/.."
iconv -f UTF-8 -t WINDOWS-1252 samples/help/pravone.txt | sed 's/$/\r/' >samples/pravone.TXT.new
mv samples/pravone.TXT.new samples/pravone.TXT
