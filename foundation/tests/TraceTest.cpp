#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Trace.h"
#include "platform/DateHeure.h"
#include "platform/Flux.h"

namespace TraceTest {

namespace {

const std::string kBom = "\xEF\xBB\xBF";

std::string OctetsMemoire(const TCustomTraceur& ATraceur) {
  const auto* memoire = dynamic_cast<const TMemoryStream*>(&ATraceur.Stream());
  if (memoire == nullptr) throw std::logic_error("le traceur n'écrit pas en mémoire");
  const std::vector<uint8_t> octets = memoire->Octets();
  return std::string(octets.begin(), octets.end());
}

std::string LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

// A folder of its own for each test, removed at the end.
class Dossier {
 public:
  Dossier() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FChemin = std::filesystem::temp_directory_path() /
              ("mk-trace-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(FChemin);
    std::filesystem::create_directories(FChemin);
  }
  ~Dossier() { std::filesystem::remove_all(FChemin); }
  std::filesystem::path operator/(const std::string& ANom) const { return FChemin / ANom; }
  Chaine Nom(const std::string& ANom) const { return DepuisUtf8((FChemin / ANom).string()); }

 private:
  std::filesystem::path FChemin;
};

// Fixes the program clock for the duration of a test.
struct Horloge {
  explicit Horloge(TDateTime AInstant) { FixerHorloge(AInstant); }
  ~Horloge() { LibererHorloge(); }
};

struct Observateur {
  std::vector<std::pair<TCustomTraceur*, Chaine>> Recus;
  void Recevoir(TCustomTraceur* ATraceur, const Chaine& ALigne) { Recus.emplace_back(ATraceur, ALigne); }
};

class TObjetTrace : public TCustomTracable {
  MK_CLASSE(TObjetTrace);

 public:
  bool Lever = false;
  Chaine TracerContenu(TCustomTraceur* ATraceur) override {
    Chaine resultat = ATraceur->TracerAttribut(u"Nom", u"Dupont");
    if (Lever) throw std::runtime_error("contenu");
    return resultat;
  }
  Chaine TracerComplement(bool AAvecDetails, TCustomTraceur* ATraceur) override {
    return AAvecDetails ? ATraceur->TracerAttribut(u"Détail", u"oui") : Chaine();
  }
};

MK_DEFINIR_CLASSE(TObjetTrace, TCustomTracable, nullptr)

}  // namespace

TEST(Trace, NumeroEtIndentationOctetPourOctet) {
  TCustomTraceur traceur;
  traceur.SetAvecNumerosDeLigne(true);
  traceur.SetIndentation(2);
  const Chaine ligne = traceur.TracerChaine(u"a\r\nb");
  EXPECT_EQ(OctetsMemoire(traceur), kBom + "[     1 ]     a\r\n    b\r\n");
  EXPECT_EQ(ligne, u"[     1 ]     a\r\n    b\r\n");
  EXPECT_EQ(traceur.LigneCourante(), 1);
}

TEST(Trace, FormesDesLignes) {
  const Horloge horloge(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 450));
  struct Cas {
    const char* nom;
    bool numeros, date;
    int32_t indentation, taille;
    Chaine texte;
    std::string attendu;  // after the mark, for the first line
  };
  const Cas cas[] = {
      {"simple", false, false, 0, 2, u"texte", "texte\r\n"},
      {"accents en UTF-8", false, false, 0, 2, u"élève", "\xC3\xA9l\xC3\xA8ve\r\n"},
      {"numéro", true, false, 0, 2, u"x", "[     1 ] x\r\n"},
      {"date", false, true, 0, 2, u"x", "05/03/24 14:07:09 | x\r\n"},
      {"numéro et date", true, true, 1, 3, u"x", "[     1 ] 05/03/24 14:07:09 |    x\r\n"},
      {"indentation de 3 x 2", false, false, 3, 2, u"a\r\nb\r\nc", "      a\r\n      b\r\n      c\r\n"},
      {"LF seul non indenté", false, false, 1, 2, u"a\nb", "  a\nb\r\n"},
      {"CR LF final", false, false, 1, 2, u"a\r\n", "  a\r\n  \r\n"},
  };
  for (const Cas& c : cas) {
    TCustomTraceur traceur;
    traceur.SetAvecNumerosDeLigne(c.numeros);
    traceur.SetAvecDateEtHeure(c.date);
    traceur.SetIndentation(c.indentation);
    traceur.SetTailleIndent(c.taille);
    traceur.TracerChaine(c.texte);
    EXPECT_EQ(OctetsMemoire(traceur), kBom + c.attendu) << c.nom;
  }
}

TEST(Trace, NumerotationSurCinqPlaces) {
  TCustomTraceur traceur;
  traceur.SetAvecNumerosDeLigne(true);
  std::string attendu = kBom;
  for (int i = 1; i <= 12; ++i) {
    traceur.TracerChaine(u"l");
    const std::string numero = std::to_string(i);
    attendu += "[ " + std::string(5 - numero.size(), ' ') + numero + " ] l\r\n";
  }
  EXPECT_EQ(OctetsMemoire(traceur), attendu);
}

TEST(Trace, MarqueSeulementEnDebutDeFlux) {
  TCustomTraceur traceur;
  traceur.TracerChaine(u"un");
  traceur.TracerChaine(u"deux");
  EXPECT_EQ(OctetsMemoire(traceur), kBom + "un\r\ndeux\r\n");
  traceur.Effacer();
  EXPECT_EQ(OctetsMemoire(traceur), "");
  traceur.TracerChaine(u"trois");
  EXPECT_EQ(OctetsMemoire(traceur), kBom + "trois\r\n");
}

TEST(Trace, FichierNouveauPuisExistant) {
  Dossier dossier;
  const Chaine nom = dossier.Nom("trace.txt");
  {
    TCustomTraceur traceur(nom);
    EXPECT_EQ(dynamic_cast<TMemoryStream*>(&traceur.Stream()), nullptr);
    traceur.TracerChaine(u"premier");
  }
  EXPECT_EQ(LireFichier(dossier / "trace.txt"), kBom + "premier\r\n");
  {
    TCustomTraceur traceur(nom);
    traceur.TracerChaine(u"second");
  }
  EXPECT_EQ(LireFichier(dossier / "trace.txt"), kBom + "premier\r\nsecond\r\n");
}

TEST(Trace, FichierExistantVideRecoitLaMarque) {
  Dossier dossier;
  std::ofstream(dossier / "vide.txt").close();
  {
    TCustomTraceur traceur(dossier.Nom("vide.txt"));
    traceur.TracerChaine(u"x");
  }
  EXPECT_EQ(LireFichier(dossier / "vide.txt"), kBom + "x\r\n");
}

TEST(Trace, CheminAvecBarresInverses) {
  Dossier dossier;
  std::filesystem::create_directories(dossier / "sous");
  Chaine nom = dossier.Nom("sous") + u"\\trace.txt";
  {
    TCustomTraceur traceur(nom);
    traceur.TracerChaine(u"x");
  }
  EXPECT_EQ(LireFichier(dossier / "sous" / "trace.txt"), kBom + "x\r\n");
}

TEST(Trace, EffacerUnFichier) {
  Dossier dossier;
  TCustomTraceur traceur(dossier.Nom("trace.txt"));
  traceur.TracerChaine(u"avant");
  traceur.Effacer();
  EXPECT_EQ(LireFichier(dossier / "trace.txt"), "");
  traceur.TracerChaine(u"après");
  EXPECT_EQ(LireFichier(dossier / "trace.txt"), kBom + "apr\xC3\xA8s\r\n");
}

TEST(Trace, FichierImpossibleEcritEnMemoire) {
  Dossier dossier;
  TCustomTraceur traceur(dossier.Nom("absent/trace.txt"));
  traceur.TracerChaine(u"x");
  EXPECT_EQ(OctetsMemoire(traceur), kBom + "x\r\n");
  EXPECT_FALSE(std::filesystem::exists(dossier / "absent"));
}

TEST(Trace, TailleIndentEtIndentationBornees) {
  struct Cas {
    int32_t demande, obtenu;
  };
  const Cas cas[] = {{0, 1}, {12, 8}, {-5, 1}, {1, 1}, {8, 8}, {3, 3}};
  for (const Cas& c : cas) {
    TCustomTraceur traceur;
    traceur.SetTailleIndent(c.demande);
    EXPECT_EQ(traceur.TailleIndent(), c.obtenu) << c.demande;
  }
  TCustomTraceur traceur;
  EXPECT_EQ(traceur.TailleIndent(), 2);
  EXPECT_EQ(traceur.Indentation(), 0);
  traceur.SetIndentation(-3);
  EXPECT_EQ(traceur.Indentation(), 0);
}

TEST(Trace, InactifOuTexteVideNEcritRien) {
  TCustomTraceur traceur;
  EXPECT_TRUE(traceur.Actif());
  EXPECT_EQ(traceur.TracerChaine(u""), u"");
  traceur.SetActif(false);
  EXPECT_EQ(traceur.TracerChaine(u"x"), u"");
  EXPECT_EQ(traceur.LigneCourante(), 0);
  EXPECT_EQ(OctetsMemoire(traceur), "");
}

TEST(Trace, ParagraphesAttributsEtFormat) {
  TCustomTraceur traceur;
  EXPECT_EQ(traceur.TracerDebutParagraphe(u"classe", u"TEleve"), u"TEleve\r\n");
  EXPECT_EQ(traceur.TracerAttribut(u"Nom", u"Dupont"), u"Nom = Dupont\r\n");
  EXPECT_EQ(traceur.TracerChaine(u"%s a %d ans", {u"Paul", 12}), u"Paul a 12 ans\r\n");
  EXPECT_EQ(traceur.TracerFinParagraphe(u"classe"), u"");
  EXPECT_EQ(OctetsMemoire(traceur), kBom + "TEleve\r\nNom = Dupont\r\nPaul a 12 ans\r\n");
}

TEST(Trace, EvenementDeChangement) {
  Observateur observateur;
  TCustomTraceur traceur;
  traceur.SetAvecNumerosDeLigne(true);
  traceur.SetOnTraceChangeEvent(TTraceChangeEvent(&observateur, &Observateur::Recevoir));
  traceur.TracerChaine(u"x");
  traceur.TracerChaine(u"");
  ASSERT_EQ(observateur.Recus.size(), 1u);
  EXPECT_EQ(observateur.Recus[0].first, &traceur);
  EXPECT_EQ(observateur.Recus[0].second, u"[     1 ] x\r\n");
}

TEST(Trace, TraceurStringsGardeLesTextes) {
  TypeListeString lignes;
  TTraceurStrings traceur(&lignes);
  traceur.SetAvecNumerosDeLigne(true);
  traceur.SetIndentation(1);
  traceur.TracerChaine(u"a\r\nb");
  traceur.TracerAttribut(u"n", u"v");
  traceur.SetActif(false);
  traceur.TracerChaine(u"ignorée");
  ASSERT_EQ(lignes.Count(), 2);
  EXPECT_EQ(lignes.Element(0), u"a\r\nb");
  EXPECT_EQ(lignes.Element(1), u"n = v");
  EXPECT_EQ(OctetsMemoire(traceur), kBom + "[     1 ]   a\r\n  b\r\n[     2 ]   n = v\r\n");
}

TEST(Trace, TraceurParDefautEnMemoire) {
  TCustomTraceur* traceur = TraceurParDefaut();
  EXPECT_EQ(traceur, TraceurParDefaut());
  EXPECT_NE(dynamic_cast<TMemoryStream*>(&traceur->Stream()), nullptr);
}

TEST(Trace, TracableEcritUnParagraphe) {
  TObjetTrace objet;
  TCustomTraceur traceur;
  const Chaine ecrit = objet.Tracer(true, &traceur);
  EXPECT_EQ(ecrit, u"TObjetTrace\r\n  Nom = Dupont\r\n  Détail = oui\r\n");
  EXPECT_EQ(OctetsMemoire(traceur), kBom + "TObjetTrace\r\n  Nom = Dupont\r\n  D\xC3\xA9tail = oui\r\n");
  EXPECT_EQ(traceur.Indentation(), 0);
  EXPECT_EQ(objet.Tracer(false, &traceur), u"TObjetTrace\r\n  Nom = Dupont\r\n");

  objet.SetTraceActive(false);
  EXPECT_FALSE(objet.GetTraceActive());
  EXPECT_EQ(objet.Tracer(true, &traceur), u"");
}

TEST(Trace, TracableSurLeTraceurParDefaut) {
  TCustomTracable objet;
  TCustomTraceur* defaut = TraceurParDefaut();
  const int32_t lignes = defaut->LigneCourante();
  EXPECT_EQ(objet.Tracer(false, nullptr), u"TCustomTracable\r\n");
  EXPECT_EQ(defaut->LigneCourante(), lignes + 1);
  EXPECT_EQ(objet.Description(), u"");
  EXPECT_EQ(objet.TracerContenu(defaut), u"");
  EXPECT_EQ(objet.TracerComplement(true, defaut), u"");
}

TEST(Trace, TracableRestaureLIndentationSurErreur) {
  TObjetTrace objet;
  objet.Lever = true;
  TCustomTraceur traceur;
  traceur.SetIndentation(2);
  EXPECT_THROW(objet.Tracer(false, &traceur), std::runtime_error);
  EXPECT_EQ(traceur.Indentation(), 2);
}

TEST(Trace, TracableParSonInterface) {
  TCustomTracable objet;
  EXPECT_FALSE(objet.LiberationAuto());
  const IPtr<ITracable> tracable = Supports<ITracable>(objet.CommeInterface());
  ASSERT_TRUE(tracable);
  TCustomTraceur traceur;
  EXPECT_EQ(tracable->Tracer(false, &traceur), u"TCustomTracable\r\n");
  tracable->SetTraceActive(false);
  EXPECT_FALSE(objet.GetTraceActive());
}

}  // namespace TraceTest
