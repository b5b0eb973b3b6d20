#pragma once
// The type of a node of the web publication settings tree: a category that
// groups children, or the type of the variable whose value the node holds as
// text in the web codec's notation.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeHttpVariable : uint8_t {
  TypeHttpCategorie,
  TypeHttpCardinal,
  TypeHttpBoolean,
  TypeHttpString,
  TypeHttpColor,
  TypeHttpAlignment,
  TypeHttpFontStyles,
  TypeHttpDateTime,
  TypeHttpDomaine,
  TypeHttpTraduction,
  TypeHttpNote,
  TypeHttpChampsDeBits,
  TypeHttpLongNote,
  TypeHttpDouble,
  TypeHttpArrondi,
  TypeHttpEnsemble,
  TypeHttpIP,
  TypeHttpUrl,
  TypeHttpSetOf,
  TypeHttpDoubleNote,
  TypeHttpInteger,
  TypeHttpHtml,
};
MK_TYPEINFO_ENUMERATION(TypeHttpVariable, u"TypeHttpCategorie", u"TypeHttpCardinal", u"TypeHttpBoolean",
                        u"TypeHttpString", u"TypeHttpColor", u"TypeHttpAlignment", u"TypeHttpFontStyles",
                        u"TypeHttpDateTime", u"TypeHttpDomaine", u"TypeHttpTraduction", u"TypeHttpNote",
                        u"TypeHttpChampsDeBits", u"TypeHttpLongNote", u"TypeHttpDouble", u"TypeHttpArrondi",
                        u"TypeHttpEnsemble", u"TypeHttpIP", u"TypeHttpUrl", u"TypeHttpSetOf", u"TypeHttpDoubleNote",
                        u"TypeHttpInteger", u"TypeHttpHtml");
static_assert(sizeof(TypeHttpVariable) == 1 && TypeHttpHtml == 21);
