// The shape of the checks of keys free of outer blanks, over a generated
// school base and its local services: the class and group names as the
// program declares them (found, repaired under 13, clean under 12), the
// suffix search to its bound, a refused rename that deletes nothing, and
// the shape's own parameters (trim rule, bound, suffixed fields, texts)
// over an access of the test's own.
#include "verification/FormeCleSansEspaces.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace FormeCleSansEspacesTest {

namespace {

class CleSansEspaces : public ::testing::Test {
 protected:
  // One base for the suite's tests (each puts back what it changes), read
  // with the program's factory registered.
  static void SetUpTestSuite() {
    Fabrique = new BaseScolaireVerifieeEssai::TFabriqueEnregistree();
    Ouverte = new BaseScolaireVerifieeEssai::TBaseScolaireVerifiee();
  }
  static void TearDownTestSuite() {
    delete Ouverte;
    Ouverte = nullptr;
    delete Fabrique;
    Fabrique = nullptr;
  }

  void SetUp() override { FVerificateur = std::make_unique<BaseScolaireVerifieeEssai::TVerificateurDeclare>(*Base()); }

  static TBaseXiVlm* Base() { return &Ouverte->Base(); }
  // The table's business checks under the option given: the report's text.
  std::string Verifier(const Chaine& ATable, TypeOptionsVerification AOptions) {
    EXPECT_NE(FVerificateur->Table(ATable), nullptr);
    return FVerificateur->Metier(ATable, AOptions);
  }
  static IPtr<IServiceClasse> Classes() {
    IPtr<IServiceClasse> service;
    ServiceTrv_Classe::ServiceClasse(Base()->Services(), service);
    return service;
  }
  static uint32_t NouvelleClasse(const Chaine& ANom) {
    uint32_t numero = 0;
    Classes()->Creer(ANom, false, numero);
    // The school's calendar, which its classes follow (a class is made
    // without one).
    if (numero != 0 && Base()->XiCalendrier()->EstNonVide())
      Classes()->ModifierCalendrier(numero, Base()->XiCalendrier()->NumeroCalendrierParDefaut());
    return numero;
  }
  // A name the services would refuse, written below them.
  template <class TTable, class TRecord>
  static void EcrireSousLesServices(TTable* ATable, uint32_t ANumero, Chaine TRecord::*AChamp, const Chaine& AValeur) {
    TRecord record;
    ATable->LireArticle(ANumero, record);
    record.*AChamp = AValeur;
    ASSERT_TRUE(ATable->TXiCourant::Modifier(ANumero, &record));
  }
  static Chaine NomClasse(uint32_t ANumero) {
    TypeClasse classe;
    Base()->XiClasse()->LireArticle(ANumero, classe);
    return classe.Nom;
  }
  static void SupprimerClasses(const std::vector<uint32_t>& ANumeros) {
    for (const uint32_t numero : ANumeros)
      if (Base()->XiClasse()->ArticleExiste(numero)) Classes()->Supprimer(numero);
  }

  static BaseScolaireVerifieeEssai::TFabriqueEnregistree* Fabrique;
  static BaseScolaireVerifieeEssai::TBaseScolaireVerifiee* Ouverte;
  std::unique_ptr<BaseScolaireVerifieeEssai::TVerificateurDeclare> FVerificateur;
};
BaseScolaireVerifieeEssai::TFabriqueEnregistree* CleSansEspaces::Fabrique = nullptr;
BaseScolaireVerifieeEssai::TBaseScolaireVerifiee* CleSansEspaces::Ouverte = nullptr;

using BaseScolaireVerifieeEssai::N;

}  // namespace

// The generated base's classes and groups pass.
TEST_F(CleSansEspaces, BaseGenereePropre) {
  EXPECT_EQ(Verifier(u"TXiClasse", 12), "");
  EXPECT_EQ(Verifier(u"TXiGroupe", 12), "");
}

// A class name with an outer blank: the first free suffix among the names
// taken; the class under check is the one renamed; then 12 finds nothing.
TEST_F(CleSansEspaces, NomDeClasse) {
  struct TCas {
    const char* Cas;
    Chaine Nom;
    std::vector<Chaine> Prises;  // names other classes hold
    const char* Faute;           // "existe" or "espaces"
    Chaine Attendu;
  };
  const std::vector<TCas> cas = {
      {"blanc final, 9Z libre", u"9Z ", {}, "espaces", u"9Z"},
      {"blanc final, 9Z et 9Z_1 pris", u"9Z ", {u"9Z", u"9Z_1"}, "existe", u"9Z_2"},
      {"blanc initial, 9Z libre", u" 9Z", {}, "espaces", u"9Z"},
      {"blanc initial, 9Z et 9Z_1 pris", u" 9Z", {u"9Z", u"9Z_1"}, "existe", u"9Z_2"},
      {"blancs des deux côtés, 9Z_1 seul pris", u"  9Z  ", {u"9Z_1"}, "espaces", u"9Z"},
      {"9Z pris, 9Z_1 libre", u"9Z ", {u"9Z"}, "existe", u"9Z_1"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    std::vector<uint32_t> crees;
    for (const Chaine& nom : c.Prises) crees.push_back(NouvelleClasse(nom));
    const uint32_t numero = NouvelleClasse(u"Classe à rogner");
    crees.push_back(numero);
    EcrireSousLesServices(Base()->XiClasse(), numero, &TypeClasse::Nom, c.Nom);
    const std::string faute = std::string(c.Faute) == "existe"
                                  ? "La classe numéro " + N(numero) + " existe déjà sans espace"
                                  : "Le nom de la classe numéro " + N(numero) + " contient des espaces";
    EXPECT_EQ(Verifier(u"TXiClasse", 12), faute);
    EXPECT_EQ(Verifier(u"TXiClasse", 13), faute + "\r\nCorrection Nom pour la classe numéro " + N(numero));
    EXPECT_EQ(VersUtf8(NomClasse(numero)), VersUtf8(c.Attendu));
    EXPECT_EQ(Verifier(u"TXiClasse", 12), "");
    SupprimerClasses(crees);
  }
}

// 9Z and 9Z_1 to 9Z_98 taken: the search stops on _98, used untried; the
// table refuses it, the next pass says the key could not be corrected,
// and the class is kept, with its name as it was.
TEST_F(CleSansEspaces, BorneAtteinteEtRenommageRefuse) {
  std::vector<uint32_t> crees{NouvelleClasse(u"9Z")};
  for (int i = 1; i <= 98; ++i) crees.push_back(NouvelleClasse(u"9Z_" + IntToStr(i)));
  const uint32_t numero = NouvelleClasse(u"Classe à rogner");
  crees.push_back(numero);
  EcrireSousLesServices(Base()->XiClasse(), numero, &TypeClasse::Nom, Chaine(u"9Z "));
  const std::string faute = "La classe numéro " + N(numero) + " existe déjà sans espace";
  EXPECT_EQ(Verifier(u"TXiClasse", 13), faute + "\r\nCorrection Nom pour la classe numéro " + N(numero) + "\r\n" +
                                            faute + "\r\nLa clé de l'article numéro " + N(numero) +
                                            " (Table TXiClasse) n'a pas pu être corrigée : l'article est conservé");
  ASSERT_TRUE(Base()->XiClasse()->ArticleExiste(numero));
  EXPECT_EQ(VersUtf8(NomClasse(numero)), "9Z ");
  // Once 9Z_98 is free, the same search ends there and the rename takes.
  Classes()->Supprimer(crees[98]);
  EXPECT_EQ(Verifier(u"TXiClasse", 13), faute + "\r\nCorrection Nom pour la classe numéro " + N(numero));
  EXPECT_EQ(VersUtf8(NomClasse(numero)), "9Z_98");
  EXPECT_EQ(Verifier(u"TXiClasse", 12), "");
  SupprimerClasses(crees);
}

// The two names of a group, each looked up among its own values: a
// NomVIRAMEL whose trimmed value is another group's NomQEL only is taken
// unchanged.
TEST_F(CleSansEspaces, NomsDeGroupe) {
  TXiGroupe* groupes = Base()->XiGroupe();
  const auto nouveau = [&](const Chaine& ANomQEL, const Chaine& ANomVIRAMEL) {
    TypeGroupe groupe;
    groupes->InitialiserArticle(groupe);
    groupe.NomQEL = ANomQEL;
    groupe.NomVIRAMEL = ANomVIRAMEL;
    return groupes->Creer(groupe);
  };
  const uint32_t autre = nouveau(u"Soutien Q", u"Soutien V");
  const uint32_t numero = nouveau(u"Essai Q", u"Essai V");
  TypeGroupe avant;
  groupes->LireArticle(numero, avant);
  struct TCas {
    const char* Cas;
    Chaine TypeGroupe::*Champ;
    Chaine Valeur;
    std::string Faute;
    std::string Correction;
    Chaine Attendu;
  };
  const std::string n = N(numero);
  const std::vector<TCas> cas = {
      {"NomQEL pris par l'autre", &TypeGroupe::NomQEL, u"Soutien Q ",
       "Le NomQEL du groupe numéro " + n + " existe déjà sans espace", "Correction NomQEL pour groupe numéro " + n,
       u"Soutien Q_1"},
      {"NomVIRAMEL égal au NomQEL de l'autre", &TypeGroupe::NomVIRAMEL, u" Soutien Q",
       "Le NomVIRAMEL du groupe numéro " + n + " contient des espaces",
       "Correction NomVIRAMEL pour groupe numéro " + n, u"Soutien Q"},
      {"NomVIRAMEL pris par l'autre", &TypeGroupe::NomVIRAMEL, u"Soutien V  ",
       "Le NomVIRAMEL du groupe numéro " + n + " existe déjà sans espace",
       "Correction NomVIRAMEL pour groupe numéro " + n, u"Soutien V_1"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    EcrireSousLesServices(groupes, numero, c.Champ, c.Valeur);
    EXPECT_EQ(Verifier(u"TXiGroupe", 12), c.Faute);
    EXPECT_EQ(Verifier(u"TXiGroupe", 13), c.Faute + "\r\n" + c.Correction);
    TypeGroupe apres;
    groupes->LireArticle(numero, apres);
    EXPECT_EQ(VersUtf8(apres.*c.Champ), VersUtf8(c.Attendu));
    EXPECT_EQ(Verifier(u"TXiGroupe", 12), "");
    EcrireSousLesServices(groupes, numero, c.Champ, avant.*c.Champ);
  }
  groupes->Supprimer(numero);
  groupes->Supprimer(autre);
}

namespace {

// An access of the test's own over the class table: the key lives here,
// per article, the rows taken are a list, the writes are counted and may
// be refused.
struct TCleEssai {
  std::map<uint32_t, std::vector<Chaine>> Cles;
  std::vector<std::vector<Chaine>> Prises;
  bool Refuser = false;
  bool SupprimerRefuse = false;
  int Ecritures = 0;
  int Suppressions = 0;
  std::vector<Chaine> Ecrite;
};
TCleEssai Essai;

void DeclarerAccesEssai() {
  TAccesCleSansEspaces acces;
  acces.Lire = [](TVerificationArticleTrv&, uint32_t ANumero) { return Essai.Cles[ANumero]; };
  acces.Chercher = [](TVerificationArticleTrv&, uint32_t, const std::vector<Chaine>& ACle) -> uint32_t {
    for (const auto& prise : Essai.Prises)
      if (prise == ACle) return 1;
    return 0;
  };
  acces.Ecrire = [](TVerificationArticleTrv&, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) {
    ++Essai.Ecritures;
    Essai.Ecrite = ANouvelle;
    if (Essai.Refuser) throw Exception(u"refusé");
    Essai.Cles[ANumero] = ANouvelle;
  };
  acces.Supprimer = [](TVerificationArticleTrv&, uint32_t) {
    ++Essai.Suppressions;
    if (Essai.SupprimerRefuse) throw Exception(u"refusé");
  };
  TFormeCleSansEspaces::DeclarerAcces(u"Essai", acces);
}

Chaine Declaration(const Chaine& AParametres) {
  return u"verificateur TVerificateurClasse\n table TXiClasse\n"
         u" article TVerificateurEssai forme CleSansEspaces acces=Essai " +
         AParametres + u"\n";
}

const Chaine cTextes =
    u" existe=\"Existe %d\" espaces=\"Espaces %d\" correction=\"Correction %d\" suppression=\"Suppression de l'essai\" "
    u"refus=\"Suppression impossible pour l'essai\"";

}  // namespace

// The shape's data over an access of the test's own: the trim rule, the
// bound (the last suffix used untried), the fields that take the suffix, a
// write that goes through but leaves the key at fault (deleted with the
// declared pair), a refused one (kept).
TEST_F(CleSansEspaces, ParametresDeLaForme) {
  DeclarerAccesEssai();
  TXiClasse* classes = Base()->XiClasse();
  const uint32_t numero = NouvelleClasse(u"Classe de l'essai");
  struct TCas {
    const char* Cas;
    Chaine Parametres;
    std::vector<Chaine> Cle;
    std::vector<std::vector<Chaine>> Prises;
    bool Refuser;
    bool EcritureSansEffet;  // the write is accepted but the key stays as it was
    std::string Rapport;     // "#" stands for the number
    std::vector<Chaine> Ecrite;
  };
  const std::vector<TCas> cas = {
      {"tabulation, rognage des blancs", u"champs=Nom rognage=blancs borne=98", {u"6A\t"}, {}, false, false, "", {}},
      {"tabulation, rognage sous 33", u"champs=Nom rognage=codes-sous-33 borne=98", {u"6A\t"}, {}, false, false,
       "Espaces #\r\nCorrection #", {u"6A"}},
      {"borne 100 : _100 sans essai", u"champs=Nom,Prenom rognage=blancs borne=100", {u"A ", u"B"},
       [] {
         std::vector<std::vector<Chaine>> prises{{u"A", u"B"}};
         for (int i = 1; i <= 100; ++i) prises.push_back({u"A_" + IntToStr(i), u"B_" + IntToStr(i)});
         return prises;
       }(),
       false, false, "Existe #\r\nCorrection #", {u"A_100", u"B_100"}},
      {"suffixe sur un champ", u"champs=Code,Libelle suffixe=Code rognage=blancs borne=98", {u"C ", u" L"},
       {{u"C", u"L"}}, false, false, "Existe #\r\nCorrection #", {u"C_1", u"L"}},
      {"écriture sans effet : suppression", u"champs=Nom rognage=blancs borne=98", {u"6A "}, {}, false, true,
       "Espaces #\r\nCorrection #\r\nEspaces #\r\nSuppression de l'essai numéro #", {u"6A"}},
      {"écriture refusée : rien n'est supprimé", u"champs=Nom rognage=blancs borne=98", {u"6A "}, {}, true, false,
       "Espaces #\r\nCorrection #\r\nEspaces #\r\nLa clé de l'article numéro # (Table TXiClasse) n'a pas pu être "
       "corrigée : l'article est conservé",
       {u"6A"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    Essai = TCleEssai{};
    Essai.Prises = c.Prises;
    Essai.Refuser = c.Refuser;
    const std::unique_ptr<TDeclarationsVerification> declarations =
        TDeclarationsVerification::Lire(Declaration(c.Parametres + cTextes));
    declarations->Valider(Base());
    const std::unique_ptr<TVerificateurBase> verificateur(
        TVerificateurBase::Creer<TVerificateurBaseVlm>(Base(), OV_AvecMessage, declarations.get()));
    TVerificateurTable* table = verificateur->TrouverVerificateurTable(u"TXiClasse");
    ASSERT_NE(table, nullptr);
    TDynArray<uint32_t> numeros;
    classes->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i) Essai.Cles[numeros[i]] = {u"x" + IntToStr(numeros[i])};
    Essai.Cles[numero] = c.Cle;
    IPtr<IErreur> erreur;
    // A write without effect: accepted, the key stays.
    const TAccesCleSansEspaces acces = *TFormeCleSansEspaces::Acces(u"Essai");
    if (c.EcritureSansEffet) {
      TAccesCleSansEspaces sansEffet = acces;
      sansEffet.Ecrire = [](TVerificationArticleTrv&, uint32_t, const std::vector<Chaine>&,
                            const std::vector<Chaine>& ANouvelle) {
        ++Essai.Ecritures;
        Essai.Ecrite = ANouvelle;
      };
      TFormeCleSansEspaces::DeclarerAcces(u"Essai", sansEffet);
    }
    table->VerifierSpecifiques(CreerOptionsVerification(13).get(), nullptr, erreur);
    TFormeCleSansEspaces::DeclarerAcces(u"Essai", acces);
    std::string attendu = c.Rapport;
    for (size_t p = attendu.find('#'); p != std::string::npos; p = attendu.find('#')) attendu.replace(p, 1, N(numero));
    EXPECT_EQ(BaseScolaireVerifieeEssai::TexteRapport(erreur), attendu);
    std::vector<std::string> ecrite, attendue;
    for (const Chaine& v : Essai.Ecrite) ecrite.push_back(VersUtf8(v));
    for (const Chaine& v : c.Ecrite) attendue.push_back(VersUtf8(v));
    EXPECT_EQ(ecrite, attendue);
    EXPECT_EQ(Essai.Suppressions, c.EcritureSansEffet ? 1 : 0);
    EXPECT_TRUE(classes->ArticleExiste(numero));
  }
  Classes()->Supprimer(numero);
}

// A declaration the shape cannot use stops with its line when the check is
// made.
TEST_F(CleSansEspaces, DeclarationsRefusees) {
  DeclarerAccesEssai();
  struct TCas {
    const char* Cas;
    Chaine Parametres;
    const char* Motif;
  };
  const Chaine base = u"champs=Nom rognage=blancs borne=98";
  const std::vector<TCas> cas = {
      {"sans champs", u"rognage=blancs borne=98" + cTextes, "paramètre \"champs\" manquant"},
      {"rognage inconnu", u"champs=Nom rognage=tout borne=98" + cTextes, "valeur \"tout\" invalide pour \"rognage\""},
      {"borne nulle", u"champs=Nom rognage=blancs borne=0" + cTextes, "valeur \"0\" invalide pour \"borne\""},
      {"borne non numérique", u"champs=Nom rognage=blancs borne=9x" + cTextes, "invalide pour \"borne\""},
      {"texte sans numéro", base + u" existe=\"Existe\" espaces=\"E %d\" correction=\"C %d\" suppression=S refus=R",
       "valeur \"Existe\" invalide pour \"existe\""},
      {"texte à deux directives", base + u" espaces=\"E %d %s\" correction=\"C %d\" suppression=S refus=R",
       "invalide pour \"espaces\""},
      {"paramètre inconnu", base + cTextes + u" couleur=bleu", "paramètre \"couleur\" inconnu"},
      {"suffixe hors des champs", base + cTextes + u" suffixe=Prenom", "invalide pour \"suffixe\""},
      {"champ qui n'est pas un texte", u"champs=NumeroCalendrier rognage=blancs borne=98" + cTextes, "n'est pas un champ texte"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    Chaine texte = Declaration(c.Parametres);
    // The field check is the shape's own reading: the test's access reads
    // the key itself, so that case names an access that does not.
    if (std::string(c.Cas) == "champ qui n'est pas un texte") {
      const size_t p = texte.find(u"acces=Essai");
      texte.replace(p, 11, u"acces=Classe");
    }
    const std::unique_ptr<TDeclarationsVerification> declarations = TDeclarationsVerification::Lire(texte);
    try {
      const std::unique_ptr<TVerificateurBase> verificateur(
          TVerificateurBase::Creer<TVerificateurBaseVlm>(Base(), OV_AvecMessage, declarations.get()));
      ADD_FAILURE() << "acceptée";
    } catch (const EExceptionDeclarationVerification& e) {
      const std::string message = VersUtf8(e.Message());
      EXPECT_EQ(message.rfind("Déclarations des vérificateurs, ligne 3 : ", 0), 0u) << message;
      EXPECT_NE(message.find(c.Motif), std::string::npos) << message;
    }
  }
}

}  // namespace FormeCleSansEspacesTest
