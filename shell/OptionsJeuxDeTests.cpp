#include "shell/OptionsJeuxDeTests.h"

MK_DEFINIR_CLASSE(TOptionsWrapperTest, TOptionsWrapper, nullptr)

const TypeOptionsTest cOptionsTestDefaut{
    .NotreBool = false,
    .NotreInt = 3,
    .MesOptions = {.MaChaine = u"Yep",
                   .MonEnum = TypeEnumPourTest::Deux,
                   // Members 1 to 52: bits 1 to 7 of the first byte, the
                   // next five bytes whole, bits 0 to 4 of the last.
                   .MesSemaines = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F},
                   .UnCardinal = 1500,
                   .UnInt64 = 99999999999,
                   .UnExtended = 3.14159265358979323846264338327950288L},
    .TesOptions = {.TonSetOfType = {TypeEnumPourTest::Un, TypeEnumPourTest::Quatre},
                   // Members 1, 2, 3, 8 and 9.
                   .TonSetOfNonType = {0x0E, 0x03, 0x00, 0x00},
                   // 5 November 2001.
                   .UneDate = 37200}};

TypeOptionsTest GOptionsTest = cOptionsTestDefaut;

TOptionsWrapperTest::TOptionsWrapperTest() = default;

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
  TypeOptionsTest& o = GOptionsTest;
  const TypeOptionsTest& d = cOptionsTestDefaut;
  if (AMode == mlInitWrapper) {
    AddSubTree(u"MesOptions");
    AddSubTree(u"TesOptions");
  }
  Bind(u"NotreBool", o.NotreBool, AMode, u"ce que fait ce booleen", d.NotreBool);
  Bind(u"NotreInt", o.NotreInt, AMode, u"une valeur entière", d.NotreInt);
  Bind(u"MesOptions.MaChaine", o.MesOptions.MaChaine, AMode, u"chaine pour test", d.MesOptions.MaChaine);
  BindEnum(u"MesOptions.MonEnum", reinterpret_cast<uint8_t&>(o.MesOptions.MonEnum), AMode, TypeInfo_TypeEnumPourTest,
           u"enum pour test", reinterpret_cast<const uint8_t&>(d.MesOptions.MonEnum));
  BindSet(u"MesOptions.MesSemaines", o.MesOptions.MesSemaines, AMode, sizeof o.MesOptions.MesSemaines,
          u"des semaines", d.MesOptions.MesSemaines);
  Bind(u"MesOptions.UnCardinal", o.MesOptions.UnCardinal, AMode, u"un cardinal", d.MesOptions.UnCardinal);
  Bind(u"MesOptions.UnInt64", o.MesOptions.UnInt64, AMode, u"un Int64", d.MesOptions.UnInt64);
  Bind(u"MesOptions.UnExtended", o.MesOptions.UnExtended, AMode, u"un Extended", d.MesOptions.UnExtended);
  BindSet(u"TesOptions.TonSetOfType", &o.TesOptions.TonSetOfType, AMode, &TypeInfo_TypeSetOfPourTest,
          sizeof o.TesOptions.TonSetOfType, u"set of typé", &d.TesOptions.TonSetOfType);
  BindSet(u"TesOptions.TonSetOfNonType", o.TesOptions.TonSetOfNonType, AMode, sizeof o.TesOptions.TonSetOfNonType,
          u"set of non typé", d.TesOptions.TonSetOfNonType);
  BindDateTime(u"TesOptions.UneDate", o.TesOptions.UneDate, AMode, u"une date", d.TesOptions.UneDate);
}
