/*
 * Exercises the path by which unusable fields are recognised, tallied and reported, and the
 * copying out of chosen records. FieldNumber and IsBlankField judge single fields, LeftOutFields
 * adds up the rejected ones by variable, and LeftOutNote words that tally as one screen line.
 * RecordsLeftOutOf joins this note with one about rows that lie below the first blank row. Every
 * test builds its own DataSet through the fixture, so none depends on another.
 */
#include "records/missing_values.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;

TEST(FieldNumber, IsTheNumberOfAFieldThatHoldsOneInFull) {
  struct Case {
    const char* field;
    std::optional<double> number;
  };
  // The import's complete numbers; by hand. "1-2" once read as 1 and "12ab" as 12.
  const Case cases[] = {
      {"  -4.5", -4.5},      {"7", 7},
      {"1.5E+3", 1500},      {".5", 0.5},
      {"", std::nullopt},    {"NA", std::nullopt},
      {"n/a", std::nullopt}, {"12%", std::nullopt},
      {"1,5", std::nullopt}, {"12ab", std::nullopt},
      {"1-2", std::nullopt}, {"-", std::nullopt},
      {".", std::nullopt},   {"nan", std::nullopt},
      {"1 2", std::nullopt},
  };
  // The declared type must make no difference, so each text is tried under both.
  for (const char* type : {"Numeric", "String"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(type) + " '" + c.field + "'");
      DataSet data;
      AddVariable(data, "V", type, 6);
      // W keeps text in the record, so an empty V gives a blank field and not a blank row, which
      // would end the data set.
      AddVariable(data, "W", "String", 3);
      AddRecord(data, {c.field, "w"});
      // No number comes back as nullopt, whereas FieldValue reads such a field as 0 and could not
      // tell it from a real zero.
      EXPECT_EQ(FieldNumber(data, 1, 1), c.number);
      // Only the empty text counts as blank; "NA" or "-" fills the field without being a number.
      EXPECT_EQ(IsBlankField(data, 1, 1), std::string(c.field).empty());
    }
  }
}

TEST(KeptRecords, HoldsTheChosenRecordsInOrderAndNothingBelow) {
  DataSet data = testing::OneVariableData({"1", "2", "3", "4"});
  data.RecordTable[6] = data.RecordTable[1];  // text below the blank row 5
  // The flags start at record 1, so the second and fourth pick records 2 and 4.
  const DataSet kept = KeptRecords(data, {false, true, false, true});
  EXPECT_EQ(kept.RecordCount, 2);
  EXPECT_EQ(kept.RecordTable[1], data.RecordTable[2]);
  EXPECT_EQ(kept.RecordTable[2], data.RecordTable[4]);
  // Starts right after the two kept records, so the text in source row 6 must not come along.
  for (std::int16_t r = 3; r <= kMaxRecords; ++r)
    EXPECT_EQ(kept.RecordTable[r], BlankRecord) << r;
  EXPECT_EQ(kept.RowOrder[2], 2);
  EXPECT_EQ(kept.VarName, data.VarName);
}

TEST(LeftOutNote, NamesEachVariableAndCountWithin80Columns) {
  DataSet data;
  for (const char* name : {"Ozone", "Solar.R", "Wind", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZABCD"})
    AddVariable(data, name, "Numeric", 10);
  struct Case {
    // Each pair is a variable number and its count: {1, 37} means 37 fields of Ozone.
    std::vector<LeftOutFields::Count> counts;
    std::string_view why;
    std::string note;
  };
  const Case cases[] = {
      {{}, kBlankOrNotANumber, ""},
      {{{1, 37}},
       kBlankOrNotANumber,
       "Note -- 37 Ozone fields are blank or not a number; left out."},
      {{{1, 1}}, kBlankOrNotANumber, "Note -- 1 Ozone field is blank or not a number; left out."},
      {{{1, 37}, {2, 7}},
       kBlankOrNotANumber,
       "Note -- 37 Ozone and 7 Solar.R fields are blank or not a number; left out."},
      {{{1, 3}, {3, 2}}, kBlank, "Note -- 3 Ozone and 2 Wind fields are blank; left out."},
      {{{1, 1}, {2, 1}, {3, 1}},
       kBlank,
       "Note -- 1 Ozone, 1 Solar.R and 1 Wind fields are blank; left out."},
      // Names that do not fit give way to the total.
      {{{4, 150}, {5, 160}, {6, 170}},
       kBlankOrNotANumber,
       "Note -- 480 fields of 3 variables are blank or not a number; left out."},
  };
  for (const Case& c : cases) {
    LeftOutFields leftOut;
    for (const LeftOutFields::Count& count : c.counts)
      leftOut.Add(count.v, count.count);
    const std::string note = LeftOutNote(data, leftOut, c.why);
    EXPECT_EQ(note, c.note);
    // With its names spelled out the last case would take 101 columns, so it shows the total
    // instead: 150 + 160 + 170 = 480.
    EXPECT_LE(note.size(), 80u) << note;
  }
  // Every pair of the longest names with the largest counts still fits.
  LeftOutFields widest;
  widest.Add(4, 200);
  widest.Add(5, 200);
  EXPECT_LE(LeftOutNote(data, widest, kBlankOrNotANumber).size(), 80u);
}

TEST(LeftOutFields, AddsUpByVariableInTheOrderFirstCounted) {
  LeftOutFields leftOut;
  leftOut.Add(3, 2);
  leftOut.Add(1, 0);  // nothing left out: not named
  leftOut.Add(1, 4);
  // Joins the entry variable 3 already has, 2 + 1 = 3, and that entry stays ahead of variable 1.
  leftOut.Add(3, 1);
  ASSERT_EQ(leftOut.counts.size(), 2u);
  EXPECT_EQ(leftOut.counts[0].v, 3);
  EXPECT_EQ(leftOut.counts[0].count, 3);
  EXPECT_EQ(leftOut.counts[1].v, 1);
  EXPECT_EQ(leftOut.Total(), 7);
}

TEST(RecordsLeftOutOf, TellOfFieldsLeftOutAndOfRowsBelowABlankRow) {
  DataSet data = testing::OneVariableData({"1", "2", "3"});
  LeftOutFields fields;
  RecordsLeftOut none = RecordsLeftOutOf(data, fields, kBlankOrNotANumber);
  EXPECT_TRUE(none.notes.empty());
  EXPECT_TRUE(none.byName.empty());
  EXPECT_EQ(none.rowsBelowBlank, 0);

  data.RecordTable[7] = data.RecordTable[1];  // rows 4 to 6 blank, text in rows 7 and 9
  data.RecordTable[9] = data.RecordTable[2];
  fields.Add(1, 2);
  const RecordsLeftOut some = RecordsLeftOutOf(data, fields, kBlankOrNotANumber);
  // The note on fields comes first, the one on rows second.
  ASSERT_EQ(some.notes.size(), 2u);
  EXPECT_EQ(some.notes[0], "Note -- 2 X fields are blank or not a number; left out.");
  EXPECT_EQ(some.notes[1],
            "Note -- Rows below blank row 4 are outside the data set: not analyzed.");
  EXPECT_LE(RowsBelowBlankNote(data).size(), 80u);
  // Counts only the rows holding text, 7 and 9, not the blank ones between them.
  EXPECT_EQ(some.rowsBelowBlank, 2);
  EXPECT_EQ(some.byName, (std::vector<std::pair<std::string, int>>{{"X", 2}}));
}

}  // namespace
}  // namespace tabulor
