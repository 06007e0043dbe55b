#include "records/record_ordering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/field_access.hpp"
#include "records/variable_values.hpp"

#include "support/data_set_fixture.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;

// A data set of one variable of width 3 whose records hold the fields as given, unaltered.
DataSet OneKey(std::string_view type, const std::vector<std::string>& fields) {
  DataSet data;
  AddVariable(data, "K", type, 3);
  for (const std::string& field : fields) {
    ++data.RecordCount;
    data.RecordTable[data.RecordCount].replace(0, 3, field);
  }
  return data;
}

std::vector<std::string> Fields(const DataSet& data, std::int16_t v) {
  std::vector<std::string> fields;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    fields.push_back(data.RecordTable[r].substr(static_cast<std::size_t>(data.VarStart[v] - 1),
                                                static_cast<std::size_t>(data.VarWidth[v])));
  }
  return fields;
}

std::vector<std::int16_t> Orders(const DataSet& data) {
  return {data.RowOrder.begin() + 1, data.RowOrder.begin() + 1 + data.RecordCount};
}

TEST(SortRecordsByVariable, NumbersByValueTextsByCharacterCodeRowOrderAlong) {
  struct Case {
    std::string type;
    std::vector<std::string> fields;
    std::vector<std::string> sorted;
    std::vector<std::int16_t> rowOrder;
  };
  // Expected orders worked by hand: values -3 < 9 < 10; codes blank 32 < '0' 48 < '9' 57 <
  // 'B' 66 < 'a' 97 < 'b' 98, and code 130 after every ASCII letter.
  const Case cases[] = {
      {"Numeric", {" 10", "  9", " -3"}, {" -3", "  9", " 10"}, {3, 2, 1}},
      {"Numeric", {"100", " 10", "  9"}, {"  9", " 10", "100"}, {3, 2, 1}},
      {"String", {"9  ", "10 ", "100"}, {"10 ", "100", "9  "}, {2, 3, 1}},
      {"String", {"b  ", "B  ", "ab "}, {"B  ", "ab ", "b  "}, {2, 3, 1}},
      {"String", {"\x82  ", "z  "}, {"z  ", "\x82  "}, {2, 1}},
      // Anything but "Numeric" compares as text.
      {"", {" 10", "  9"}, {"  9", " 10"}, {2, 1}},
      // Equal values keep their order: " 1" and "1.0" are both 1.
      {"Numeric", {"1.0", "  2", "  1"}, {"1.0", "  1", "  2"}, {1, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.fields[0]);
    DataSet data = OneKey(c.type, c.fields);
    SortRecordsByVariable(data, 1, 1, data.RecordCount);
    EXPECT_EQ(c.sorted, Fields(data, 1));
    EXPECT_EQ(c.rowOrder, Orders(data));
    EXPECT_EQ(1, data.SortKeyList[1]);
    EXPECT_EQ(0, data.SortKeyList[2]);
  }
}

TEST(SortRecords, SecondKeyOnlyWhereTheFirstIsEqualAndStableBeyond) {
  DataSet data;
  // Rows 3 and 4 differ in A with B the other way round: comparing B after the swap on A would
  // put them back.
  testing::AddPairs(data, {"A", "Numeric", 1}, {"B", "String", 1},
                    {{"2", "z"}, {"1", "b"}, {"2", "a"}, {"1", "b"}, {"1", "a"}});
  data.SortKeyList[1] = 1;
  data.SortKeyList[2] = 2;
  SortRecords(data, 1, data.RecordCount);
  // By hand: A=1 holds rows 2 (b), 4 (b), 5 (a) -> 5, 2, 4 with 2 before 4 as before;
  // A=2 holds rows 1 (z), 3 (a) -> 3, 1.
  EXPECT_EQ((std::vector<std::int16_t>{5, 2, 4, 3, 1}), Orders(data));
  EXPECT_EQ((std::vector<std::string>{"1", "1", "1", "2", "2"}), Fields(data, 1));
  EXPECT_EQ((std::vector<std::string>{"a", "b", "b", "a", "z"}), Fields(data, 2));
}

// The sort's steps taken literally: full passes, each pair compared key by key through
// CompareAndSwapRecords until a key gives "NotMatching".
void ReferenceSort(DataSet& data, std::int16_t first, std::int16_t count) {
  const auto lastPair = static_cast<std::int16_t>(first + count - 2);
  for (int pass = 1; pass <= count - 1; ++pass) {
    for (std::int16_t j = first; j <= lastPair; ++j) {
      for (std::int16_t i = 1; data.SortKeyList[i] != 0; ++i) {
        std::int16_t v = data.SortKeyList[i];
        if (CompareAndSwapRecords(data.RowOrder[j], data.RowOrder[j + 1], data.RecordTable[j],
                                  data.RecordTable[j + 1], data.VarStart[v], data.VarWidth[v],
                                  data.VarType[v]) == "NotMatching") {
          break;
        }
      }
    }
  }
}

TEST(SortRecords, GivesWhatComparingPairByPairGives) {
  DataSet data;
  AddVariable(data, "G", "Numeric", 2);
  AddVariable(data, "S", "String", 2);
  AddVariable(data, "X", "Numeric", 4);
  // Few values in G and S, so that all three keys are reached; X also holds texts that read as
  // equal numbers ("1.0", "1").
  const char* texts[] = {"1.0", "1", "-2", "10", "abc", "3e1"};
  for (int r = 1; r <= 60; ++r) {
    AddRecord(data, {std::to_string(r * 7 % 3 - 1), r * 5 % 4 ? "a" : "B", texts[r * 11 % 6]});
  }
  data.SortKeyList[1] = 1;
  data.SortKeyList[2] = 2;
  data.SortKeyList[3] = 3;
  for (std::int16_t first : {1, 17}) {
    SCOPED_TRACE(first);
    DataSet expected = data;
    DataSet actual = data;
    ReferenceSort(expected, first, 40);
    SortRecords(actual, first, 40);
    EXPECT_EQ(expected.RecordTable, actual.RecordTable);
    EXPECT_EQ(expected.RowOrder, actual.RowOrder);
  }
}

TEST(SortRecordsByVariable, GivesWhatComparingPairByPairGivesForFewAndManyValues) {
  // One key of few distinct values and of more (3, 16, 17): Numeric with
  // texts that read as one number ("1.0", " 1", "01", "1"), String where those are four values
  // and letters of both cases; rows beyond the stretch stay where they are.
  struct Case {
    std::string type;
    int values;
    int distinct;  // by hand: a String's 1 is four values
  };
  const Case cases[] = {{"Numeric", 3, 3}, {"Numeric", 16, 16}, {"Numeric", 17, 17},
                        {"String", 3, 6},  {"String", 13, 16},  {"String", 14, 17}};
  const char* ones[] = {"1.0", " 1", "01", "1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + std::to_string(c.values));
    std::vector<std::string> fields;
    for (int r = 1; r <= 80; ++r) {
      const int value = r * 11 % c.values;
      if (value == 1) {
        fields.emplace_back(ones[r / c.values % 4]);
      } else if (c.type == "Numeric") {
        fields.push_back(std::to_string(10 * value - 50));
      } else {
        fields.emplace_back(1, static_cast<char>((value % 2 != 0 ? 'a' : 'A') + value));
      }
    }
    std::vector<std::string> distinct(fields.begin() + 16, fields.begin() + 76);
    std::sort(distinct.begin(), distinct.end());
    if (c.type == "String") {
      EXPECT_EQ(c.distinct, std::unique(distinct.begin(), distinct.end()) - distinct.begin());
    }
    DataSet data = OneKey(c.type, fields);
    data.SortKeyList[1] = 1;
    for (std::int16_t first : {1, 17}) {
      SCOPED_TRACE(first);
      DataSet expected = data;
      DataSet actual = data;
      ReferenceSort(expected, first, 60);
      SortRecordsByVariable(actual, 1, first, 60);
      EXPECT_EQ(expected.RecordTable, actual.RecordTable);
      EXPECT_EQ(expected.RowOrder, actual.RowOrder);
    }
  }
}

TEST(SortRecords, MovesOnlyTheRowsOfTheStretch) {
  struct Case {
    std::int16_t first;
    std::int16_t count;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {1, 0, {"  5", "  4", "  3", "  2", "  1"}},
      {3, 1, {"  5", "  4", "  3", "  2", "  1"}},
      {2, 3, {"  5", "  2", "  3", "  4", "  1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("first " + std::to_string(c.first) + " count " + std::to_string(c.count));
    DataSet data = OneKey("Numeric", {"  5", "  4", "  3", "  2", "  1"});
    data.RecordTable[6] = "  0" + std::string(72, ' ');  // below the data set: never moved
    data.RecordTable[7] = "  9" + std::string(72, ' ');
    SortRecordsByVariable(data, 1, c.first, c.count);
    EXPECT_EQ(c.sorted, Fields(data, 1));
    EXPECT_EQ("  0", data.RecordTable[6].substr(0, 3));
  }
}

TEST(OrderedNumbersOf, GivesANumericVariableInTheOrderTheSortLeavesAndTextsByNumber) {
  struct Case {
    std::string type;
    std::vector<std::string> fields;
  };
  // Numbers by value (equal numbers such as "1.0" and "  1" read alike): for a Numeric
  // variable the order the sort leaves. A Text variable's numbers come
  // by value as well, never by character code ("10 " before "9  ").
  const Case cases[] = {
      {"Numeric", {" 10", " -0", "1.0", "  0", "  1", " -3", "9E1"}},
      {"String", {"9  ", "10 ", "100", "-0 ", "  0", "-3 "}},
      {"", {" 10", "  9", "  9", " -1"}},
  };
  for (const Case& c : cases) {
    for (std::int16_t first : {1, 2}) {
      SCOPED_TRACE(c.type + " from row " + std::to_string(first));
      const DataSet data = OneKey(c.type, c.fields);
      const auto count = static_cast<std::int16_t>(data.RecordCount - first + 1);
      std::vector<double> expected;
      if (c.type == "Numeric") {
        DataSet sorted = data;
        SortRecordsByVariable(sorted, 1, first, count);
        for (std::int16_t r = first; r <= data.RecordCount; ++r)
          expected.push_back(FieldValue(sorted, 1, r));
      } else {
        for (std::int16_t r = first; r <= data.RecordCount; ++r)
          expected.push_back(FieldValue(data, 1, r));
        std::stable_sort(expected.begin(), expected.end());
      }
      const VariableNumbers actual = OrderedNumbersOf(data, 1, first, count);
      EXPECT_EQ(actual.values, expected);
      EXPECT_EQ(actual.leftOut, 0);
    }
  }
}

TEST(RestoreRecordOrder, PutsBackWhateverStretchWasSorted) {
  const std::vector<std::string> original = {"  3", "  1", "  3", " -1", "  2", "  0"};
  for (std::int16_t first : {1, 2, 4}) {
    SCOPED_TRACE(first);
    DataSet data = OneKey("Numeric", original);
    SortRecordsByVariable(data, 1, first, static_cast<std::int16_t>(7 - first));
    ASSERT_NE(original, Fields(data, 1));
    RestoreRecordOrder(data);
    EXPECT_EQ(original, Fields(data, 1));
    EXPECT_EQ((std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}), Orders(data));
  }
}

TEST(CompareAndSwapRecords, SwapsOnlyWhenAIsGreater) {
  struct Case {
    std::string a;
    std::string b;
    std::string type;
    std::string result;
    bool swapped;
  };
  const Case cases[] = {
      {" 1.0", "   1", "Numeric", "Matching", false},
      {"   2", "  10", "Numeric", "NotMatching", false},
      {"  10", "   2", "Numeric", "NotMatching", true},
      {"9   ", "10  ", "Numeric", "NotMatching", false},
      {"9   ", "10  ", "String", "NotMatching", true},  // '9' 57 after '1' 49
      {"abc ", "abc ", "String", "Matching", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + "|" + c.b + "|" + c.type);
    std::string recordA = "x" + c.a;
    std::string recordB = "y" + c.b;
    std::int16_t orderA = 1;
    std::int16_t orderB = 2;
    EXPECT_EQ(c.result, CompareAndSwapRecords(orderA, orderB, recordA, recordB, 2, 4, c.type));
    EXPECT_EQ(c.swapped ? "y" + c.b : "x" + c.a, recordA);
    EXPECT_EQ(c.swapped ? 2 : 1, orderA);
    EXPECT_EQ(c.swapped ? 1 : 2, orderB);
  }
}

TEST(FindValueRun, FirstRunIgnoringBlanksAndCase) {
  struct Case {
    std::vector<std::string> fields;
    std::string value;
    std::int16_t first;
    std::int16_t count;
    std::string type = "String";
  };
  const Case cases[] = {
      {{"ab ", "A B", " AB", "CD "}, "AB", 1, 3},
      {{"AB ", "AB ", "CD ", "AB "}, "AB", 1, 2},  // only the first run counts
      {{"CD ", "ab ", "CD "}, "AB", 2, 1},
      {{"CD ", "EF "}, "AB", 0, 0},
      // The whole field counts: neither a longer nor a shorter text matches.
      {{"ABC", "AB ", "A  "}, "AB", 2, 1},
      {{"A  ", "AB "}, "AB", 2, 1},
      // A Numeric variable matches by number: a typed 1 finds "1.0" and "  1".
      {{"  2", "1.0", "  1", "  3"}, "1", 2, 2, "Numeric"},
      {{"1.0", "  1"}, "1E0", 1, 2, "Numeric"},
      {{"1.0", "  1"}, "1.0", 1, 2, "Numeric"},
      // A blank field reads 0; a value without digits names no number and matches as text.
      {{"   ", "  0"}, "0", 1, 2, "Numeric"},
      {{"   ", "  0"}, "", 1, 1, "Numeric"},
      {{"  0", "ab "}, "AB", 2, 1, "Numeric"},
      // A String variable keeps its text rule.
      {{"1.0", "1  "}, "1", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.fields[0] + " " + c.value);
    DataSet data = OneKey(c.type, c.fields);
    ValueRun run = FindValueRun(data, 1, c.value);
    EXPECT_EQ(c.first, run.first);
    EXPECT_EQ(c.count, run.count);
  }
}

}  // namespace
}  // namespace tabulor
