#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "foundation/TraceSimple.h"
#include "platform/DateHeure.h"

namespace TraceSimpleTest {

namespace {

std::string LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

class Dossier {
 public:
  Dossier() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FChemin = std::filesystem::temp_directory_path() /
              ("mk-tracesimple-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(FChemin);
    std::filesystem::create_directories(FChemin);
  }
  ~Dossier() { std::filesystem::remove_all(FChemin); }
  std::filesystem::path operator/(const std::string& ANom) const { return FChemin / ANom; }
  Chaine Nom(const std::string& ANom) const { return DepuisUtf8((FChemin / ANom).string()); }

 private:
  std::filesystem::path FChemin;
};

struct Horloge {
  explicit Horloge(TDateTime AInstant) { FixerHorloge(AInstant); }
  ~Horloge() { LibererHorloge(); }
};

}  // namespace

TEST(TraceSimple, NiveauxDActivation) {
  struct Cas {
    int32_t activation, niveau;
    bool ecrit;
  };
  const Cas cas[] = {
      {1, 2, false}, {1, 1, true}, {2, 1, true}, {0, 1, false}, {9, 9, true}, {3, 4, false},
  };
  for (const Cas& c : cas) {
    Dossier dossier;
    TTraceSimple trace(u"Essai", false, 9, false, dossier.Nom("trace.log"));
    trace.Activer(c.activation);
    trace.Tracer(u"ligne", c.niveau);
    EXPECT_EQ(LireFichier(dossier / "trace.log"), c.ecrit ? "ligne\r\n" : "")
        << c.activation << " / " << c.niveau;
  }
}

TEST(TraceSimple, LignesOctetPourOctet) {
  Dossier dossier;
  const Horloge horloge(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45));
  TTraceSimple simple(u"Simple", false, 1, false, dossier.Nom("simple.log"));
  TTraceSimple datee(u"Datee", false, 1, true, dossier.Nom("datee.log"));
  for (TTraceSimple* trace : {&simple, &datee}) {
    trace->Activer(1);
    trace->Tracer(u"élève", 1);
    trace->Indenter();
    trace->Tracer(u"détail", 1);
    trace->Desindenter();
    trace->FormatterEtTracer(u"%d article(s)", {3}, 1);
  }
  EXPECT_EQ(LireFichier(dossier / "simple.log"),
            "\xC3\xA9l\xC3\xA8ve\r\n  d\xC3\xA9tail\r\n3 article(s)\r\n");
  EXPECT_EQ(LireFichier(dossier / "datee.log"),
            "05/03/2024 14:07:09:045 : \xC3\xA9l\xC3\xA8ve\r\n"
            "05/03/2024 14:07:09:045 :   d\xC3\xA9tail\r\n"
            "05/03/2024 14:07:09:045 : 3 article(s)\r\n");
}

TEST(TraceSimple, AjouteEnFinDeFichierExistant) {
  Dossier dossier;
  std::ofstream(dossier / "trace.log", std::ios::binary) << "avant\r\n";
  TTraceSimple trace(u"Essai", false, 1, false, dossier.Nom("trace.log"));
  trace.Activer(1);
  trace.Tracer(u"un", 1);
  std::ofstream(dossier / "trace.log", std::ios::binary | std::ios::app) << "autre\r\n";
  trace.Tracer(u"deux", 1);
  EXPECT_EQ(LireFichier(dossier / "trace.log"), "avant\r\nun\r\nautre\r\ndeux\r\n");
}

TEST(TraceSimple, MessagesDeControle) {
  Dossier dossier;
  {
    TTraceSimple trace(u"Controle", true, 3, false, dossier.Nom("trace.log"));
    trace.Activer(3);
    trace.Activer(0);
    trace.Activer(2);
    trace.Desactiver();
    trace.Desactiver();  // already inactive: nothing
    trace.Activer(1);
  }  // the destructor deactivates
  EXPECT_EQ(LireFichier(dossier / "trace.log"),
            "Trace activ\xC3\xA9"
            "e (3).\r\n"
            "Trace d\xC3\xA9sactiv\xC3\xA9"
            "e.\r\n"
            "Trace activ\xC3\xA9"
            "e (2).\r\n"
            "Trace d\xC3\xA9sactiv\xC3\xA9"
            "e.\r\n"
            "Trace activ\xC3\xA9"
            "e (1).\r\n"
            "Trace d\xC3\xA9sactiv\xC3\xA9"
            "e.\r\n");
}

TEST(TraceSimple, SansMessagesDeControle) {
  Dossier dossier;
  {
    TTraceSimple trace(u"Muette", false, 3, false, dossier.Nom("trace.log"));
    trace.Activer(3);
    EXPECT_EQ(trace.NiveauActivation(), 3);
    trace.Desactiver();
    EXPECT_EQ(trace.NiveauActivation(), 0);
    trace.Activer(1);
  }
  EXPECT_FALSE(std::filesystem::exists(dossier / "trace.log"));
}

TEST(TraceSimple, Indentation) {
  Dossier dossier;
  TTraceSimple trace(u"Essai", false, 1, false, dossier.Nom("trace.log"));
  EXPECT_EQ(trace.NiveauIndentation(), 0);
  trace.Desindenter();
  EXPECT_EQ(trace.NiveauIndentation(), 0);
  trace.Indenter();
  trace.Indenter();
  EXPECT_EQ(trace.NiveauIndentation(), 4);
  trace.Desindenter();
  EXPECT_EQ(trace.NiveauIndentation(), 2);
  trace.Desindenter();
  trace.Desindenter();
  EXPECT_EQ(trace.NiveauIndentation(), 0);
}

TEST(TraceSimple, DossierCreeAuBesoin) {
  Dossier dossier;
  TTraceSimple trace(u"Essai", false, 1, false, dossier.Nom("a/b/trace.log"));
  trace.Activer(1);
  trace.Tracer(u"x", 1);
  EXPECT_EQ(LireFichier(dossier / "a" / "b" / "trace.log"), "x\r\n");
}

TEST(TraceSimple, DossierImpossibleSansErreur) {
  Dossier dossier;
  std::ofstream(dossier / "fichier") << "x";
  TTraceSimple trace(u"Essai", false, 1, false, dossier.Nom("fichier/sous/trace.log"));
  trace.Activer(1);
  EXPECT_NO_THROW(trace.Tracer(u"perdue", 1));
  EXPECT_EQ(LireFichier(dossier / "fichier"), "x");
}

TEST(TraceSimple, CheminAvecBarresInverses) {
  Dossier dossier;
  const Chaine nom = dossier.Nom("") + u"sous\\trace.log";
  TTraceSimple trace(u"Essai", false, 1, false, nom);
  EXPECT_EQ(trace.GetNomFichier(), dossier.Nom("") + u"sous/trace.log");
  trace.Activer(1);
  trace.Tracer(u"x", 1);
  EXPECT_EQ(LireFichier(dossier / "sous" / "trace.log"), "x\r\n");
}

TEST(TraceSimple, Effacer) {
  Dossier dossier;
  TTraceSimple trace(u"Essai", false, 1, false, dossier.Nom("trace.log"));
  trace.Activer(1);
  trace.Tracer(u"x", 1);
  trace.Effacer();
  EXPECT_FALSE(std::filesystem::exists(dossier / "trace.log"));
  trace.Effacer();  // nothing left to delete
  trace.Tracer(u"y", 1);
  EXPECT_EQ(LireFichier(dossier / "trace.log"), "y\r\n");
}

TEST(TraceSimple, EffacerUnLienVersUnDossier) {
  Dossier dossier;
  std::filesystem::create_directories(dossier / "cible");
  std::ofstream(dossier / "cible" / "garde.txt") << "x";
  std::filesystem::create_directory_symlink(dossier / "cible", dossier / "lien");
  TTraceSimple lien(u"Lien", false, 1, false, dossier.Nom("lien"));
  lien.Effacer();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dossier / "lien")));
  EXPECT_TRUE(std::filesystem::exists(dossier / "cible" / "garde.txt"));

  TTraceSimple dossierReel(u"Dossier", false, 1, false, dossier.Nom("cible"));
  dossierReel.Effacer();
  EXPECT_TRUE(std::filesystem::exists(dossier / "cible" / "garde.txt"));
}

TEST(TraceSimple, FormesDeClasseParNom) {
  Dossier dossier;
  auto premiere = std::make_unique<TTraceSimple>(u"DebugME", false, 2, false, dossier.Nom("premiere.log"));
  TTraceSimple seconde(u"DebugME", false, 2, false, dossier.Nom("seconde.log"));
  TTraceSimple autre(u"Reseau", false, 9, false, dossier.Nom("reseau.log"));
  EXPECT_EQ(TTraceSimple::Trouver(u"DebugME"), premiere.get());
  EXPECT_EQ(TTraceSimple::Trouver(u"debugme"), nullptr);  // exact name

  TTraceSimple::Activer(u"DebugME", 1);
  TTraceSimple::Tracer(u"DebugME", u"a", 1);
  TTraceSimple::Indenter(u"DebugME");
  TTraceSimple::FormatterEtTracer(u"DebugME", u"b%d", {2}, 1);
  TTraceSimple::Desindenter(u"DebugME");
  TTraceSimple::TracerSi(u"DebugME", u"c", false, 1);
  TTraceSimple::TracerSi(u"DebugME", u"d", true, 1);
  TTraceSimple::Tracer(u"Inconnue", u"rien", 0);
  EXPECT_EQ(TTraceSimple::GetNomFichier(u"DebugME"), dossier.Nom("premiere.log"));
  EXPECT_EQ(TTraceSimple::GetNomFichier(u"Inconnue"), u"");
  EXPECT_EQ(LireFichier(dossier / "premiere.log"), "a\r\n  b2\r\nd\r\n");
  EXPECT_FALSE(std::filesystem::exists(dossier / "seconde.log"));
  EXPECT_FALSE(std::filesystem::exists(dossier / "reseau.log"));

  TTraceSimple::Desactiver(u"DebugME");
  EXPECT_EQ(premiere->NiveauActivation(), 0);
  TTraceSimple::Effacer(u"DebugME");
  EXPECT_FALSE(std::filesystem::exists(dossier / "premiere.log"));

  // Once the first is freed, the name leads to the second.
  premiere.reset();
  EXPECT_EQ(TTraceSimple::Trouver(u"DebugME"), &seconde);
  TTraceSimple::Activer(u"DebugME", 1);
  TTraceSimple::Tracer(u"DebugME", u"e", 1);
  EXPECT_EQ(LireFichier(dossier / "seconde.log"), "e\r\n");
  EXPECT_EQ(seconde.NbNiveaux(), 2);
  EXPECT_EQ(seconde.NomTrace(), u"DebugME");
  EXPECT_FALSE(seconde.TraceDatee());
  EXPECT_FALSE(seconde.TracesControle());
}

}  // namespace TraceSimpleTest
