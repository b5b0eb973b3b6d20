#include "queries/RequetesVisuVlm_CalculMoyenne.h"

#include <gtest/gtest.h>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace RequetesVisuVlm_CalculMoyenneTest {

namespace {

struct CasNoteEnTexte {
  const char* nom;
  TypeNote note;
  bool deuxChiffres;
  bool court;
  const char16_t* texte;
};

const CasNoteEnTexte kCasNoteEnTexte[] = {
    {"100.00 en trois chiffres et une decimale", 0x6400, false, false, u"100,0"},
    {"100.00 meme avec deux chiffres", 0x6400, true, false, u"100,0"},
    {"99.99 en deux decimales", 0x6363, false, false, u"99,99"},
    {"5.05 sans zero de tete", 0x0505, false, false, u"5,05"},
    {"5.05 avec zero de tete", 0x0505, true, false, u"05,05"},
    {"zero", 0x0000, false, false, u"0,00"},
    {"note negative", 0x8319, false, false, u"-3,25"},
    {"absent long", cNoteAbsent, false, false, u"Abs"},
    {"absent court", cNoteAbsent, false, true, u"AB"},
    {"dispense long", cNoteDispense, false, false, u"Disp"},
    {"dispense court", cNoteDispense, true, true, u"DI"},
    {"non note long", cNoteNonNote, false, false, u"N.Not"},
    {"non note court", cNoteNonNote, false, true, u"NN"},
    {"inapte long", cNoteInapte, false, false, u"Inap"},
    {"inapte court: celui de dispense", cNoteInapte, false, true, u"DI"},
    {"non rendu long", cNoteNonRendu, false, false, u"N.Rdu"},
    {"non rendu court: celui de non note", cNoteNonRendu, false, true, u"NN"},
    {"pas de note", cNoteNonNotee, true, true, u""},
    {"note indefinie", cNoteIndefinie, false, false, u""},
};

TEST(RequetesVisuVlm_CalculMoyenne, NoteEnTexte) {
  TRequetesVisuCalculMoyenne requetes;
  for (const CasNoteEnTexte& c : kCasNoteEnTexte) {
    Chaine texte = u"avant";
    requetes.NoteEnTexte(c.note, c.deuxChiffres, c.court, texte);
    EXPECT_EQ(VersUtf8(texte), VersUtf8(c.texte)) << c.nom;
  }
}

// Every mark, with and without two whole digits, is written as the pictures
// "0.00", "00.00" and "000.0" write its value.
TEST(RequetesVisuVlm_CalculMoyenne, NoteEnTexteEcritChaqueNoteCommeSonFormat) {
  TRequetesVisuCalculMoyenne requetes;
  Chaine texte;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto note = static_cast<TypeNote>(n);
    if (!Type_Note::EstNoteNumerique(note)) continue;
    for (const bool deuxChiffres : {false, true}) {
      const bool negative = (note & 0x8000) != 0;
      const char16_t* format = note > 25599 && !negative ? u"000.0" : deuxChiffres ? u"00.00" : u"0.00";
      requetes.NoteEnTexte(note, deuxChiffres, false, texte);
      ASSERT_EQ(VersUtf8(texte), VersUtf8(FormatFloat(format, Type_Note::NoteEnReel(note))))
          << "note 0x" << std::hex << n << (deuxChiffres ? " deux chiffres" : "");
    }
  }
}

struct CasTexteEnNote {
  const char* nom;
  const char16_t* texte;
  TypeNote note;
};

const CasTexteEnNote kCasTexteEnNote[] = {
    {"texte vide", u"", cNoteIndefinie},
    {"a minuscule", u"a", cNoteAbsent},
    {"A suivi de n'importe quoi", u"Azerty", cNoteAbsent},
    {"libelle court d'absent", u"AB", cNoteAbsent},
    {"libelle court de dispense", u"DI", cNoteDispense},
    {"d minuscule", u"dispensé", cNoteDispense},
    {"n ... t", u"not", cNoteNonNote},
    {"N.Not", u"N.Not", cNoteNonNote},
    {"i", u"i", cNoteInapte},
    {"n ... u", u"n.rdu", cNoteNonRendu},
    {"nombre entier", u"12", 0x0C00},
    {"nombre decimal", u"12,5", 0x0C32},
    {"centiemes", u"15,75", 0x0F4B},
    {"nombre negatif", u"-3,25", 0x8319},
    {"avec blancs", u" 8,01 ", 0x0801},
};

TEST(RequetesVisuVlm_CalculMoyenne, TexteEnNote) {
  TRequetesVisuCalculMoyenne requetes;
  for (const CasTexteEnNote& c : kCasTexteEnNote) EXPECT_EQ(requetes.TexteEnNote(c.texte), c.note) << c.nom;
}

TEST(RequetesVisuVlm_CalculMoyenne, TexteQuiNEstPasUneNote) {
  TRequetesVisuCalculMoyenne requetes;
  // "NN" begins with n but ends with neither t nor u; "12.5" uses the other
  // separator; 200 does not fit a mark.
  for (const char16_t* texte : {u"NN", u"12.5", u"200", u"x"}) {
    try {
      requetes.TexteEnNote(texte);
      ADD_FAILURE() << VersUtf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_EQ(VersUtf8(e.Message()),
                "'" + VersUtf8(texte) + "' n'est pas une valeur en virgule flottante correcte");
    }
  }
}

TEST(RequetesVisuVlm_CalculMoyenne, AllerRetour) {
  TRequetesVisuCalculMoyenne requetes;
  for (TypeNote note : {TypeNote(0x0C32), TypeNote(0x1400), TypeNote(0x0005), cNoteAbsent, cNoteDispense,
                        cNoteNonNote, cNoteInapte, cNoteNonRendu}) {
    Chaine texte;
    requetes.NoteEnTexte(note, false, false, texte);
    EXPECT_EQ(requetes.TexteEnNote(texte), note) << VersUtf8(texte);
  }
}

}  // namespace

}  // namespace RequetesVisuVlm_CalculMoyenneTest
