#pragma once

#include <cstddef>
#include <map>

#include "text/Text.h"

namespace pravone {

// The named text cells a job computes with. Names are upper case; the table keeps them in
// alphabetical order and lasts, values included, until the program ends.
class ZoneTable {
  public:
    // The value of the zone, nullptr when no zone has that name.
    const Text* find(TextView name) const;
    // True when a zone has that name.
    bool contains(TextView name) const;
    // Adds the zone with the value "0" when no zone has that name yet.
    void add(const Text& name);
    // Sets the zone's value, adding the zone when it is missing.
    void set(const Text& name, Text value);
    // Every zone, by name, for display.
    const std::map<Text, Text>& zones() const { return zones_; }

  private:
    std::map<Text, Text> zones_;
};

// The zone name after the "&" at index pos: the run of letters A to Z (either case) that
// follows it, in upper case; empty when no letter follows.
Text zoneNameAt(TextView text, std::size_t pos);

// Adds to the table, with the value "0", every zone the line names. A lone "&" names none.
void registerZones(TextView line, ZoneTable& zones);

// Puts each zone's value in place of its "&" reference, left to right. An inserted value is not
// searched again; a lone "&" stays as written; a name the table does not hold stops the
// replacement there, leaving it and every later reference as written.
void replaceZones(Text& text, const ZoneTable& zones);

}  // namespace pravone
