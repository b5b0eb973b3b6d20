#include "http/fichiersinternet/OffuscateurJavascript.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/TraceSimple.h"
#include "http/fichiersinternet/ParseurCodeJs.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"

namespace OffuscateurJavascriptTest {

namespace {

struct TokenAttenduJs {
  TypeGenreTokenJs Genre;
  Chaine Texte;
};

std::vector<TokenAttenduJs> LireTokensJs(const Chaine& ATexte) {
  TParseurCodeJs parseur;
  parseur.SetChaine(ATexte);
  std::vector<TokenAttenduJs> tokens;
  for (bool lu = parseur.AllerAuDebut(); lu; lu = parseur.Avancer())
    tokens.push_back({parseur.GenreToken(), parseur.Token()});
  return tokens;
}

std::string DecrireTokensJs(const std::vector<TokenAttenduJs>& ATokens) {
  static const char* const kNoms[] = {"FIN", "IDENT", "NOMBRE", "CHAINE", "COMMENTAIRE",
                                      "SYMBOLE", "OPERATEURMUL", "EXPREG", "VIDE"};
  std::string texte;
  for (const TokenAttenduJs& t : ATokens) texte += std::string(kNoms[t.Genre]) + "[" + VersUtf8(t.Texte) + "] ";
  return texte;
}

const TypeOptionsOffuscation kSansPasseJs{};
const TypeOptionsOffuscation kInutilesJs{TOO_SupprimerCaracteresInutile};
const TypeOptionsOffuscation kAssertJs{TOO_SupprimerAssert};
const TypeOptionsOffuscation kCommentairesJs{TOO_SupprimerCommentaires};
const TypeOptionsOffuscation kZonesDebugJs{TOO_SupprimerZoneDEBUG};

Chaine OffuscerJs(const Chaine& ATexte, TypeOptionsOffuscation AOptions, int32_t ALargeur = 0,
                  TypeLangageOffuscation ALangage = TLO_Javascript) {
  TOffuscateurJavascript offuscateur(ALangage, nullptr);
  return offuscateur.OffuscerChaine(ATexte, u"essai.js", ALargeur, AOptions);
}

TSection* SectionJs(const Chaine& AToken) {
  auto* section = new TSection();
  section->Token = AToken;
  return section;
}

std::string OctetsDeFluxJs(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

}  // namespace

TEST(ParseurCodeJs, DecoupeLesTokens) {
  struct Cas {
    Chaine texte;
    std::vector<TokenAttenduJs> tokens;
  };
  const std::vector<Cas> cas = {
      {u"a=/x\\/y/g;", {{IDENT, u"a"}, {SYMBOLE, u"="}, {EXPREG, u"/x\\/y/"}, {IDENT, u"g"}, {SYMBOLE, u";"}}},
      {u"f(/a/)", {{IDENT, u"f"}, {SYMBOLE, u"("}, {EXPREG, u"/a/"}, {SYMBOLE, u")"}}},
      {u"x / y / z", {{IDENT, u"x"}, {SYMBOLE, u"/"}, {IDENT, u"y"}, {SYMBOLE, u"/"}, {IDENT, u"z"}}},
      {u"a = /=/", {{IDENT, u"a"}, {SYMBOLE, u"="}, {OPERATEURMUL, u"/="}, {SYMBOLE, u"/"}}},
      {u"'it\\'s'", {{CHAINE, u"'it\\'s'"}}},
      {u"'a\\\\' + b", {{CHAINE, u"'a\\\\'"}, {SYMBOLE, u"+"}, {IDENT, u"b"}}},
      {u"\"dit 'oui'\"", {{CHAINE, u"\"dit 'oui'\""}}},
      {u"1..toString", {{NOMBRE, u"1"}, {SYMBOLE, u"."}, {SYMBOLE, u"."}, {IDENT, u"toString"}}},
      {u"1e-5", {{NOMBRE, u"1e-5"}}},
      {u"0x1F", {{NOMBRE, u"0x1F"}}},
      {u"2.5E3+1", {{NOMBRE, u"2.5E3"}, {SYMBOLE, u"+"}, {NOMBRE, u"1"}}},
      {u"a === b", {{IDENT, u"a"}, {OPERATEURMUL, u"==="}, {IDENT, u"b"}}},
      {u"a !== b", {{IDENT, u"a"}, {OPERATEURMUL, u"!=="}, {IDENT, u"b"}}},
      {u">>>=", {{OPERATEURMUL, u">>>"}, {SYMBOLE, u"="}}},
      {u"i++ && j-- || k<=l", {{IDENT, u"i"}, {OPERATEURMUL, u"++"}, {OPERATEURMUL, u"&&"}, {IDENT, u"j"},
                               {OPERATEURMUL, u"--"}, {OPERATEURMUL, u"||"}, {IDENT, u"k"}, {OPERATEURMUL, u"<="},
                               {IDENT, u"l"}}},
      {u"$x", {{SYMBOLE, u"$"}, {IDENT, u"x"}}},
      {u"Été été", {{SYMBOLE, u"É"}, {IDENT, u"té"}, {IDENT, u"été"}}},
      {u"_a1 b2", {{IDENT, u"_a1"}, {IDENT, u"b2"}}},
      {u"/* a\n b */c", {{COMMENTAIRE, u"/* a\r\n b */"}, {IDENT, u"c"}}},
      {u"/**/d", {{COMMENTAIRE, u"/**/"}, {IDENT, u"d"}}},
      {u"a // fin", {{IDENT, u"a"}, {COMMENTAIRE, u"// fin"}}},
      {u"a \nb", {{IDENT, u"a"}, {VIDE, u""}, {IDENT, u"b"}}},
      {u"a\n\nb", {{IDENT, u"a"}, {VIDE, u""}, {IDENT, u"b"}}},
      // What is left unfinished at the end of the text is not a token.
      {u"a 'non fini", {{IDENT, u"a"}}},
      {u"a /* non fini", {{IDENT, u"a"}}},
      {u"", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(VersUtf8(c.texte));
    EXPECT_EQ(DecrireTokensJs(LireTokensJs(c.texte)), DecrireTokensJs(c.tokens));
  }
}

TEST(ParseurCodeJs, BlancsLignesEtPositions) {
  TParseurCodeJs parseur;
  EXPECT_FALSE(parseur.AllerAuDebut());
  parseur.SetChaine(u"ab  cd\r\n\r\n  ef");
  EXPECT_EQ(parseur.NomFichier(), u"ENCHAINE");
  ASSERT_TRUE(parseur.AllerAuDebut());
  EXPECT_EQ(parseur.Token(), u"ab");
  EXPECT_EQ(parseur.Ligne(), 0);
  EXPECT_EQ(parseur.Colonne(), 3);
  EXPECT_TRUE(parseur.EstPremierDeLigne());
  ASSERT_TRUE(parseur.Avancer());
  EXPECT_EQ(parseur.Token(), u"cd");
  EXPECT_EQ(parseur.PreToken(), u"  ");
  EXPECT_EQ(parseur.Colonne(), 7);
  EXPECT_FALSE(parseur.EstPremierDeLigne());
  ASSERT_TRUE(parseur.Avancer());
  EXPECT_EQ(parseur.GenreToken(), VIDE);
  EXPECT_EQ(parseur.NbPreLignes(), 1);
  ASSERT_TRUE(parseur.Avancer());
  EXPECT_EQ(parseur.Token(), u"ef");
  EXPECT_EQ(parseur.PreToken(), u"  ");
  EXPECT_EQ(parseur.NbPreLignes(), 1);
  EXPECT_EQ(parseur.Ligne(), 2);
  EXPECT_EQ(parseur.Colonne(), 5);
  EXPECT_TRUE(parseur.EstPremierDeLigne());
  EXPECT_FALSE(parseur.Avancer());
}

TEST(ParseurCodeJs, ContexteSauveEtRestaure) {
  TParseurCodeJs parseur;
  parseur.SetChaine(u"a b c");
  ASSERT_TRUE(parseur.AllerAuDebut());
  ASSERT_TRUE(parseur.Avancer());
  std::unique_ptr<TContexteParseurJs> contexte(parseur.ContexteCourant());
  parseur.SauverContexte(*contexte);
  ASSERT_TRUE(parseur.Avancer());
  EXPECT_EQ(parseur.Token(), u"c");
  parseur.RestaurerContexte(*contexte);
  EXPECT_EQ(parseur.Token(), u"b");
  ASSERT_TRUE(parseur.Avancer());
  EXPECT_EQ(parseur.Token(), u"c");
}

TEST(ParseurCodeJs, FluxSelonSaMarque) {
  struct Cas {
    std::string octets;
    Chaine premier;
    int32_t pageDeCode;
  };
  const std::vector<Cas> cas = {
      {"\xEF\xBB\xBF" "\xC3\xA9t\xC3\xA9", u"été", 65001},
      {std::string("\xFF\xFE" "a\0=\0", 6), u"a", 1200},
      {"\xE9t\xE9", u"été", 1252},
  };
  for (const Cas& c : cas) {
    TBytesStream flux(std::vector<uint8_t>(c.octets.begin(), c.octets.end()));
    TParseurCodeJs parseur;
    parseur.SetFichier(u"f.js", &flux);
    EXPECT_EQ(parseur.NomFichier(), u"f.js");
    ASSERT_TRUE(parseur.AllerAuDebut());
    EXPECT_EQ(parseur.Token(), c.premier);
    ASSERT_NE(parseur.EncodageOrigine(), nullptr);
    EXPECT_EQ(parseur.EncodageOrigine()->CodePage(), c.pageDeCode);
  }
}

TEST(OffuscateurJavascript, Passes) {
  struct Cas {
    const char* nom;
    Chaine texte;
    TypeOptionsOffuscation options;
    int32_t largeur;
    Chaine attendu;
  };
  const std::vector<Cas> cas = {
      {"vide", u"", kInutilesJs, 10, u""},
      {"sans passe: fins de ligne CR LF", u"a\nb\r\nc\rd", kSansPasseJs, 0, u"a\r\nb\r\nc\r\nd"},
      {"sans passe: lignes vides gardées", u"a;\n\n  b;", kSansPasseJs, 0, u"a;\r\n\r\n  b;"},
      {"inutiles: bloc", u"if (a) {\nb = 1;\n}", kInutilesJs, 0, u"if(a){b=1;}"},
      {"inutiles: return garde sa ligne", u"return\nx;", kInutilesJs, 0, u"return\r\nx;"},
      {"inutiles: un seul blanc", u"var   x  in y", kInutilesJs, 0, u"var x in y"},
      {"inutiles: chaînes et opérateurs", u"s = 'a' + \"b\";\ni += 2 ;", kInutilesJs, 0, u"s='a'+\"b\";i+=2 ;"},
      {"inutiles: commentaire de ligne", u"a = 1 // c\nb = 2", kInutilesJs, 0, u"a=1// c\r\nb=2"},
      {"inutiles: parenthèse après commentaire", u"// c\n(x)", kInutilesJs, 0, u"// c\r\n(x)"},
      {"inutiles: crochet", u"t = u\n[0]", kInutilesJs, 0, u"t=u\r\n[0]"},
      {"assert: appel retiré", u"x();\nassert(y(z));\nw();", kAssertJs, 0, u"x();\r\n;\r\nw();"},
      {"assert: méthode et fonction gardées", u"obj.assert(1);\nfunction assert(c) {}", kAssertJs, 0,
       u"obj.assert(1);\r\nfunction assert(c) {}"},
      {"assert: sans point-virgule", u"x = 1\nassert(y)\nz = 2", kAssertJs, 0, u"x = 1\r\n ;\r\nz = 2"},
      {"assert: en tête", u"assert(a);b();", kAssertJs, 0, u";b();"},
      {"assert: dernier mot", u"a = 1;\nassert", kAssertJs, 0, u"a = 1;\r\nassert"},
      {"assert: nom seul", u"assert + 1", kAssertJs, 0, u"assert + 1"},
      {"commentaires retirés", u"a = 1; // c\n/* b */\nb = 2;", kCommentairesJs, 0, u"a = 1;\r\nb = 2;"},
      {"zone debug retirée", u"a;\n/*[IF DEBUG]*/\nb;\n/*[ENDIF DEBUG]*/\nc;", kZonesDebugJs, 0, u"a;\r\nc;"},
      {"zone debug non fermée", u"a;/*[IF DEBUG]*/b;", kZonesDebugJs, 0, u"a;"},
      {"fin de zone seule", u"a;/*[ENDIF DEBUG]*/b;", kZonesDebugJs, 0, u"a;/*[ENDIF DEBUG]*/b;"},
      {"zone debug gardée sans l'option", u"a;/*[IF DEBUG]*/b;/*[ENDIF DEBUG]*/", kSansPasseJs, 0,
       u"a;/*[IF DEBUG]*/b;/*[ENDIF DEBUG]*/"},
      {"largeur 10", u"aaa;bbb;ccc;ddd;", kSansPasseJs, 10, u"aaa;bbb;\r\nccc;ddd;"},
      {"largeur: ligne sans point-virgule", u"abcdefghijkl mnop", kSansPasseJs, 5, u"abcdefghijkl mnop"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(VersUtf8(OffuscerJs(c.texte, c.options, c.largeur)), VersUtf8(c.attendu));
  }
}

TEST(OffuscateurJavascript, FeuillesDeStyleSansPassesDeScript) {
  const TypeOptionsOffuscation toutes{TOO_SupprimerCommentaires, TOO_SupprimerCaracteresInutile, TOO_SupprimerAssert,
                                      TOO_SupprimerZoneDEBUG};
  EXPECT_EQ(OffuscerJs(u"a { b: c; } /* x */\nassert(d)", toutes, 0, TLO_Css), u"a { b: c; }\r\nassert(d)");
}

TEST(OffuscateurJavascript, FluxEnUtf8AvecMarque) {
  struct Cas {
    std::string entree;
    std::string sortie;
  };
  const std::vector<Cas> cas = {
      {"\xEF\xBB\xBF" "a = '\xC3\xA9';\nb;", "\xEF\xBB\xBF" "a = '\xC3\xA9';\r\nb;"},
      {"x\n\xC3\xA9", "\xEF\xBB\xBF" "x\r\n\xC3\xA9"},
      {std::string("\xFF\xFE" "\xE9\0;\0", 6), "\xEF\xBB\xBF" "\xC3\xA9;"},
      {"", ""},
      {"\xEF\xBB\xBF", ""},
  };
  for (const Cas& c : cas) {
    TBytesStream entree(std::vector<uint8_t>(c.entree.begin(), c.entree.end()));
    TOffuscateurJavascript offuscateur(TLO_Javascript, nullptr);
    std::unique_ptr<TStream> sortie = offuscateur.OffuscerStream(u"f.js", entree, 0, kSansPasseJs);
    ASSERT_NE(sortie, nullptr);
    EXPECT_EQ(OctetsDeFluxJs(*sortie), c.sortie);
    EXPECT_EQ(entree.GetSize(), static_cast<int64_t>(c.entree.size()));
  }
}

TEST(OffuscateurJavascript, TraceDesFichiersEtDesAssertNonFermes) {
  char modele[] = "/tmp/offuscationXXXXXX";
  const std::string dossier = mkdtemp(modele);
  {
    TTraceSimple trace(u"OffuscationEssai", false, 1, false, DepuisUtf8(dossier + "/trace.log"));
    trace.Activer(1);
    TOffuscateurJavascript offuscateur(TLO_Javascript, &trace);
    EXPECT_EQ(offuscateur.OffuscerChaine(u"a ;\nb ;", u"outils.js", 0, kInutilesJs), u"a ;b ;");
    EXPECT_EQ(offuscateur.OffuscerChaine(u"x;\n  assert(a;", u"casse.js", 0, kAssertJs), u"x;\r\n  assert(a;");
  }
  std::ifstream f(dossier + "/trace.log", std::ios::binary);
  const std::string lignes(std::istreambuf_iterator<char>(f), {});
  EXPECT_EQ(lignes,
            "Offuscation outils.js 7->6\r\n"
            "Erreur assert : casse.js ligne 1 colonne 9\r\n"
            "Offuscation casse.js 14->15\r\n");
  std::filesystem::remove_all(dossier);
}

TEST(Sections, ChaineDoublementLiee) {
  TSections sections(u"s");
  EXPECT_EQ(sections.GetSuivant(nullptr), nullptr);
  TSection* a = sections.Ajouter(SectionJs(u"a"));
  TSection* b = sections.Ajouter(SectionJs(u"b"));
  TSection* c = sections.Ajouter(SectionJs(u"c"));
  EXPECT_EQ(sections.GetPremier(), a);
  EXPECT_EQ(sections.GetDernier(), c);
  EXPECT_EQ(sections.GetSuivant(nullptr), a);
  EXPECT_EQ(sections.GetSuivant(a), b);
  EXPECT_EQ(sections.GetPrecedent(c), b);
  EXPECT_EQ(sections.GetPrecedent(nullptr), nullptr);
  EXPECT_EQ(sections.Supprimer(a), nullptr);
  EXPECT_EQ(sections.GetPremier(), b);
  TSection* coupe = sections.ExtraireAPartirDeSection(c);
  EXPECT_EQ(coupe, c);
  EXPECT_EQ(sections.GetDernier(), b);
  EXPECT_EQ(c->Precedent, nullptr);
  TSections autre(u"autre");
  autre.Ajouter(coupe);
  EXPECT_EQ(autre.GetPremier(), c);
  EXPECT_EQ(sections.Supprimer(b), nullptr);
  EXPECT_EQ(sections.GetPremier(), nullptr);
}

}  // namespace OffuscateurJavascriptTest
