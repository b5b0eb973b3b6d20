#pragma once
// The library options that the in-memory tables read. Until the program-wide
// library options record exists, the tables read these plain settings, which
// start at that record's defaults (all off); tests and start-up code set them.
// Main thread only, like the tables.

struct TypeOptionsXi {
  // Detailed messages: the table's class name in "Article inexistant", the
  // referring articles in the refusal of a deletion.
  bool debug = false;
  // Indexes check their order before and after each lazy sort and after each
  // placement of a unique member.
  bool verifindexes = false;
  // The cursor's NonModifie compares its window with the stored article.
  bool verifximodifie = false;
};

// The one program-wide instance.
TypeOptionsXi& OptionsXi();
