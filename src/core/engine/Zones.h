#pragma once

#include <cstddef>
#include <map>

#include "text/Text.h"

namespace pravone {

// The named text cells a job computes with. Names are upper case; the table keeps them in
// alphabetical order and lasts, values included, until the program ends. Look-ups take the name
// as it stands in the line and copy nothing.
class ZoneTable {
  public:
    // The value of the zone, nullptr when no zone has that name.
    const Text* find(TextView name) const;
    // The value of the zone, to be changed in place; nullptr when no zone has that name.
    Text* valueOf(TextView name);
    // True when a zone has that name.
    bool contains(TextView name) const;
    // Adds the zone with the value "0" when no zone has that name yet.
    void add(TextView name);
    // Sets the zone's value, adding the zone when it is missing.
    void set(const Text& name, Text value);
    // Every zone, by name, for display.
    std::map<Text, Text> zones() const { return {zones_.begin(), zones_.end()}; }

  private:
    std::map<Text, Text, std::less<>> zones_;
};

// The length of the zone name after the "&" at index pos: the run of letters A to Z (either
// case) that follows it; 0 when no letter follows.
std::size_t zoneNameLength(TextView text, std::size_t pos);

// The zone name after the "&" at index pos, in upper case; empty when no letter follows.
Text zoneNameAt(TextView text, std::size_t pos);

// Adds to the table, with the value "0", every zone the line names. A lone "&" names none.
void registerZones(TextView line, ZoneTable& zones);

// Puts each zone's value in place of its "&" reference, left to right. An inserted value is not
// searched again; a lone "&" stays as written; a name the table does not hold stops the
// replacement there, leaving it and every later reference as written.
void replaceZones(Text& text, const ZoneTable& zones);
// The same, writing the result over `out` (its storage reused) and leaving the text as it is.
void replaceZones(TextView text, const ZoneTable& zones, Text& out);

}  // namespace pravone
