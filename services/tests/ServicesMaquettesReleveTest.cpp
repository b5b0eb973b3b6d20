// The marks statements' templates on a small school base holding the
// built-in template (the one every class points at first) and a header:
// every setter over a missing number, the built-in template and a user
// template (the label, the ranking and the competence blocks refused on the
// built-in one, every other field taken), the recipient options that follow
// the recipient shown, the header that shows the establishment's header
// again, creation with a label kept unique, and the deletion that moves the
// template's classes to the built-in template through the class service (a
// recording double that moves the row), undone whole when a class cannot
// move.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_MaquetteReleve.h"
#include "services/marks/ImplServiceTrv_MaquetteReleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableCP_Entete.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"

namespace ServicesMaquettesReleveTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
const Chaine cInexistant = u"Article inexistant";

using TMaquette = TypeMaquetteReleve;

class MaquettesReleve : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    B.CreerLignesRequisesClasse();
    Standard = Xi().NumeroMaquetteStandard();
    // As the base's initial rows make it: the built-in template.
    Changer(Xi(), Standard,
            [](TMaquette& M) { M.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard; });
    // Its header is the school's main one, which new templates print.
    Base().XiEntete()->SetNumeroEntetePrincipal(Lire(Xi(), Standard).NumeroEntete);
    CreerService<TServiceMaquetteReleve>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceMaquetteReleve>(B.Liste());
    // The class service moves the class's row as the real one would; the
    // class a test picks refuses.
    TBaseXiTrv* base = &Base();
    D.Simuler(DescriptionServiceClasse, [this, base](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceClasse, ASlot, u"ModifierMaquetteReleve")) return;
      const uint32_t classe = ArgumentService<uint32_t>(A, 0);
      if (classe == ClasseRefusee) throw Exception(u"classe refusée");
      Changer(*base->XiClasse(), classe,
              [&](TypeClasse& C) { C.NumeroMaquetteReleve = ArgumentService<uint32_t>(A, 1); });
    });
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiMaquetteReleve& Xi() const { return *Base().XiMaquetteReleve(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), Base().XiClasse()}); }

  uint32_t Maquette(const Chaine& ALibelle) {
    uint32_t numero = 0;
    S->Creer(ALibelle, numero);
    return numero;
  }
  uint32_t Classe(const Chaine& ANom, uint32_t AMaquette) {
    TypeContraintesClasse contraintes;
    Base().XiContraintesClasse()->InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = Base().XiContraintesClasse()->Creer(contraintes);
    return CreerLigne<TypeClasse>(*Base().XiClasse(), [&](TypeClasse& C) {
      C.Nom = ANom;
      C.NumeroContraintes = numeroContraintes;
      C.NumeroMaquetteReleve = AMaquette;
    });
  }
  uint32_t MaquetteDeClasse(uint32_t AClasse) const {
    return Lire<TypeClasse>(*Base().XiClasse(), AClasse).NumeroMaquetteReleve;
  }
  uint32_t Entete(const Chaine& ALibelle) const {
    TypeEnteteCP entete;
    Base().XiEntete()->InitialiserArticle(entete);
    entete.Libelle = ALibelle;
    return Base().XiEntete()->Creer(entete);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceMaquetteReleve> S;
  uint32_t Standard = 0;
  uint32_t ClasseRefusee = 0;
};

// ---- the setters

// The check a setter makes before its read: the table's modification hook
// (refused on the built-in template), or only the row's existence.
enum class Verification { Crochet, Existence };

struct TCasReglage {
  std::string Nom;
  Verification Controle;
  // The setter called on the row with a value its record AAvant does not
  // hold.
  std::function<void(IServiceMaquetteReleve&, uint32_t, const TMaquette& AAvant)> Appel;
  // Whether the row AApres holds that value.
  std::function<bool(const TMaquette& AAvant, const TMaquette& AApres)> Applique;
};

using TReglageBooleen = void (IServiceMaquetteReleve::*)(uint32_t, bool);
using TReglageTexte = void (IServiceMaquetteReleve::*)(uint32_t, const Chaine&);

TCasReglage Booleen(const char* ANom, TReglageBooleen AReglage, Boolean TMaquette::*AChamp,
                    Verification AControle = Verification::Existence) {
  return {ANom, AControle,
          [=](IServiceMaquetteReleve& AService, uint32_t ANumero, const TMaquette& AAvant) {
            (AService.*AReglage)(ANumero, !(AAvant.*AChamp));
          },
          [=](const TMaquette& AAvant, const TMaquette& AApres) {
            return static_cast<bool>(AApres.*AChamp) == !(AAvant.*AChamp);
          }};
}

TCasReglage Texte(const char* ANom, TReglageTexte AReglage, Chaine TMaquette::*AChamp,
                  Verification AControle = Verification::Existence) {
  return {ANom, AControle,
          [=](IServiceMaquetteReleve& AService, uint32_t ANumero, const TMaquette& AAvant) {
            (AService.*AReglage)(ANumero, AAvant.*AChamp + u" bis");
          },
          [=](const TMaquette& AAvant, const TMaquette& AApres) { return AApres.*AChamp == AAvant.*AChamp + u" bis"; }};
}

// Every setter of the interface, in its order.
std::vector<TCasReglage> Reglages(uint32_t AAutreEntete) {
  using I = IServiceMaquetteReleve;
  using T = TMaquette;
  const Verification crochet = Verification::Crochet;
  return {
      Texte("ModifierLibelle", &I::ModifierLibelle, &T::Libelle, crochet),
      Texte("ModifierTitreReleve", &I::ModifierTitreReleve, &T::TitreReleve),
      Booleen("ModifierAfficherEnteteEtablissement", &I::ModifierAfficherEnteteEtablissement,
              &T::AfficherEnteteEtablissement),
      Texte("ModifierNomEntete", &I::ModifierNomEntete, &T::NomEntete),
      {"ModifierAfficherDestinataire", Verification::Existence,
       [](I& AService, uint32_t ANumero, const T& AAvant) {
         AService.ModifierAfficherDestinataire(
             ANumero, AAvant.AfficherDestinataire == AD_AfficherAdresse ? AD_AfficherNom : AD_AfficherAdresse);
       },
       [](const T& AAvant, const T& AApres) {
         return AApres.AfficherDestinataire ==
                (AAvant.AfficherDestinataire == AD_AfficherAdresse ? AD_AfficherNom : AD_AfficherAdresse);
       }},
      Booleen("ModifierDestinataireNomPlusPrenom", &I::ModifierDestinataireNomPlusPrenom,
              &T::DestinataireNomPlusPrenom),
      Booleen("ModifierDestinataireFormatEnveloppe", &I::ModifierDestinataireFormatEnveloppe,
              &T::DestinataireFormatEnveloppe),
      Booleen("ModifierAfficherCadreAdresse", &I::ModifierAfficherCadreAdresse, &T::AfficherCadreAdresse),
      Booleen("ModifierAfficherConseilDeClasse", &I::ModifierAfficherConseilDeClasse, &T::AfficherConseilDeClasse),
      Booleen("ModifierAfficherMEF", &I::ModifierAfficherMEF, &T::AfficherMEF),
      Booleen("ModifierAfficher2ndPrenom", &I::ModifierAfficher2ndPrenom, &T::Afficher2ndPrenom),
      Booleen("ModifierAfficherEffectif", &I::ModifierAfficherEffectif, &T::AfficherEffectif),
      Booleen("ModifierAfficherSanction", &I::ModifierAfficherSanction, &T::AfficherSanction),
      Booleen("ModifierAfficherPunition", &I::ModifierAfficherPunition, &T::AfficherPunition),
      Booleen("ModifierAfficherRetard", &I::ModifierAfficherRetard, &T::AfficherRetard),
      Booleen("ModifierAfficherAbsenceInjustifiees", &I::ModifierAfficherAbsenceInjustifiees,
              &T::AfficherAbsenceInjustifiees),
      Booleen("ModifierAfficherHCoursManquees", &I::ModifierAfficherHCoursManquees, &T::AfficherHCoursManquees),
      Booleen("ModifierAfficherAbsence", &I::ModifierAfficherAbsence, &T::AfficherAbsence),
      Booleen("ModifierAfficherNaissance", &I::ModifierAfficherNaissance, &T::AfficherNaissance),
      Booleen("ModifierAfficherPhotoEleve", &I::ModifierAfficherPhotoEleve, &T::AfficherPhotoEleve),
      Booleen("ModifierAfficherNoNational", &I::ModifierAfficherNoNational, &T::AfficherNoNational),
      Booleen("ModifierAfficherRegime", &I::ModifierAfficherRegime, &T::AfficherRegime),
      Booleen("ModifierAfficherRedoublant", &I::ModifierAfficherRedoublant, &T::AfficherRedoublant),
      Booleen("ModifierAfficherEtabPrecedent", &I::ModifierAfficherEtabPrecedent, &T::AfficherEtabPrecedent),
      Booleen("ModifierAfficherProfPrincipal", &I::ModifierAfficherProfPrincipal, &T::AfficherProfPrincipal),
      Booleen("ModifierAfficherCommentaire", &I::ModifierAfficherCommentaire, &T::AfficherCommentaire),
      Booleen("ModifierAfficherCoefficients", &I::ModifierAfficherCoefficients, &T::AfficherCoefficients),
      Booleen("ModifierAfficherMoyenneDevoirs", &I::ModifierAfficherMoyenneDevoirs, &T::AfficherMoyenneDevoirs),
      Booleen("ModifierAfficheMoyennesAnneeEtPeriode", &I::ModifierAfficheMoyennesAnneeEtPeriode,
              &T::AfficheMoyennesAnneeEtPeriode),
      Booleen("ModifierAfficheMoyennesInfEtSup", &I::ModifierAfficheMoyennesInfEtSup, &T::AfficheMoyennesInfEtSup),
      Booleen("ModifierAfficherAppreciations", &I::ModifierAfficherAppreciations, &T::AfficherAppreciations),
      Booleen("ModifierAfficherAppreciationParSousService", &I::ModifierAfficherAppreciationParSousService,
              &T::AfficherAppreciationParSousService),
      Booleen("ModifierAfficherAppreciationPiedDeReleve", &I::ModifierAfficherAppreciationPiedDeReleve,
              &T::AfficherAppreciationPiedDeReleve),
      Booleen("ModifierAppliquerOrdreMatiereBulletin", &I::ModifierAppliquerOrdreMatiereBulletin,
              &T::AppliquerOrdreMatiereBulletin),
      Booleen("ModifierOrientationPortrait", &I::ModifierOrientationPortrait, &T::OrientationPortrait),
      Booleen("ModifierAfficherSignature", &I::ModifierAfficherSignature, &T::AfficherSignature),
      Booleen("ModifierAfficherNomSignataire", &I::ModifierAfficherNomSignataire, &T::AfficherNomSignataire),
      Booleen("ModifierAfficherCoSignature", &I::ModifierAfficherCoSignature, &T::AfficherCoSignature),
      Booleen("ModifierAfficherNomCoSignataire", &I::ModifierAfficherNomCoSignataire, &T::AfficherNomCoSignataire),
      Booleen("ModifierAfficherDate", &I::ModifierAfficherDate, &T::AfficherDate),
      // Its parameter is named after the date, its field after the
      // assessments' date.
      Booleen("ModifierAfficherDateDevoir", &I::ModifierAfficherDateDevoir, &T::AfficherDateDevoir),
      Booleen("ModifierAfficherMoyenneGenerale", &I::ModifierAfficherMoyenneGenerale, &T::AfficherMoyenneGenerale),
      Booleen("ModifierAfficherMoyenneClasse", &I::ModifierAfficherMoyenneClasse, &T::AfficherMoyenneClasse),
      Booleen("ModifierAfficherClassement", &I::ModifierAfficherClassement, &T::AfficherClassement, crochet),
      Booleen("ModifierAfficherMention", &I::ModifierAfficherMention, &T::AfficherMention),
      Texte("ModifierTexteMention", &I::ModifierTexteMention, &T::TexteMention),
      Booleen("ModifierAjoutMentionNoDePage", &I::ModifierAjoutMentionNoDePage, &T::AjoutMentionNoDePage),
      Texte("ModifierNomSignataire", &I::ModifierNomSignataire, &T::NomSignataire),
      Texte("ModifierNomCoSignataire", &I::ModifierNomCoSignataire, &T::NomCoSignataire),
      {"ModifierAvecCadreEsthetiqueReleve", Verification::Existence,
       [](I& AService, uint32_t ANumero, const T& AAvant) {
         AService.ModifierAvecCadreEsthetiqueReleve(ANumero, BPR_Appreciation,
                                                    !AAvant.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
       },
       [](const T& AAvant, const T& AApres) {
         return static_cast<bool>(AApres.EsthetiqueReleve[BPR_Appreciation].AvecCadre) ==
                    !AAvant.EsthetiqueReleve[BPR_Appreciation].AvecCadre &&
                AApres.EsthetiqueReleve[BPR_VieScolaire].AvecCadre.Octet ==
                    AAvant.EsthetiqueReleve[BPR_VieScolaire].AvecCadre.Octet;
       }},
      {"ModifierCouleurFondEsthetiqueReleve", Verification::Existence,
       [](I& AService, uint32_t ANumero, const T&) {
         AService.ModifierCouleurFondEsthetiqueReleve(ANumero, BPR_VieScolaire, 0x00336699);
       },
       [](const T& AAvant, const T& AApres) {
         return AApres.EsthetiqueReleve[BPR_VieScolaire].CouleurFond == 0x00336699 &&
                AApres.EsthetiqueReleve[BPR_Appreciation].CouleurFond ==
                    AAvant.EsthetiqueReleve[BPR_Appreciation].CouleurFond;
       }},
      Booleen("ModifierAfficherCompetences", &I::ModifierAfficherCompetences, &T::AfficherCompetences, crochet),
      Booleen("ModifierAfficherItemsValides", &I::ModifierAfficherItemsValides, &T::AfficherItemsValides, crochet),
      Booleen("ModifierAfficherEvaluations", &I::ModifierAfficherEvaluations, &T::AfficherEvaluations, crochet),
      {"ModifierNumeroEntete", Verification::Existence,
       [AAutreEntete](I& AService, uint32_t ANumero, const T&) {
         AService.ModifierNumeroEntete(ANumero, AAutreEntete);
       },
       [AAutreEntete](const T&, const T& AApres) { return AApres.NumeroEntete == AAutreEntete; }},
  };
}

TEST_F(MaquettesReleve, ChaqueReglageSurNumeroAbsentMaquetteStandardEtMaquetteUtilisateur) {
  const uint32_t utilisateur = Maquette(u"Trimestre");
  const uint32_t autreEntete = Entete(u"Annexe");
  const std::vector<TCasReglage> cas = Reglages(autreEntete);
  // The interface's 55 setters: all but the creation and the two deletions.
  ASSERT_EQ(cas.size(), 55u);
  ASSERT_EQ(IServiceMaquetteReleve::cOperations[1], Chaine(u"ModifierLibelle"));
  for (size_t i = 0; i < cas.size(); ++i) {
    const TCasReglage& c = cas[i];
    EXPECT_EQ(Chaine(IServiceMaquetteReleve::cOperations[i + 1]), DepuisUtf8(c.Nom)) << "ordre";
    const TMaquette modele = Lire(Xi(), utilisateur);
    for (const uint32_t absent : {0u, 99u}) {
      const std::string avant = Etat();
      EXPECT_EQ(MessageDe([&] { c.Appel(*S, absent, modele); }), cInexistant) << c.Nom << " " << absent;
      EXPECT_EQ(Etat(), avant) << c.Nom;
    }

    const TMaquette standardAvant = Lire(Xi(), Standard);
    if (c.Controle == Verification::Crochet) {
      const std::string avant = Etat();
      EXPECT_EQ(MessageDe([&] { c.Appel(*S, Standard, standardAvant); }), cParDefaut) << c.Nom;
      EXPECT_EQ(Etat(), avant) << c.Nom;
    } else {
      c.Appel(*S, Standard, standardAvant);
      EXPECT_TRUE(c.Applique(standardAvant, Lire(Xi(), Standard))) << c.Nom << " (standard)";
    }

    const TMaquette utilisateurAvant = Lire(Xi(), utilisateur);
    c.Appel(*S, utilisateur, utilisateurAvant);
    EXPECT_TRUE(c.Applique(utilisateurAvant, Lire(Xi(), utilisateur))) << c.Nom;
  }
  // The built-in template kept its label and origin throughout.
  EXPECT_EQ(Lire(Xi(), Standard).Libelle, u"Standard");
  EXPECT_EQ(Lire(Xi(), Standard).OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard);
}

TEST_F(MaquettesReleve, DestinataireAfficheRegleSesOptions) {
  struct TCas {
    TypeAffichageDestinataire Affichage;
    bool Enveloppe;
    bool NomPlusPrenom;
  };
  const TCas cas[] = {
      {AD_NePasAfficher, false, false},
      {AD_AfficherNom, false, true},
      {AD_AfficherAdresse, true, true},
  };
  const uint32_t maquette = Maquette(u"Familles");
  for (const TCas& c : cas) {
    Changer(Xi(), maquette, [](TMaquette& M) {
      M.AfficherDestinataire = AD_AfficherAdresse;
      M.DestinataireFormatEnveloppe = true;
      M.DestinataireNomPlusPrenom = true;
    });
    S->ModifierAfficherDestinataire(maquette, c.Affichage);
    const TMaquette apres = Lire(Xi(), maquette);
    EXPECT_EQ(apres.AfficherDestinataire, c.Affichage);
    EXPECT_EQ(static_cast<bool>(apres.DestinataireFormatEnveloppe), c.Enveloppe) << c.Affichage;
    EXPECT_EQ(static_cast<bool>(apres.DestinataireNomPlusPrenom), c.NomPlusPrenom) << c.Affichage;
  }
}

TEST_F(MaquettesReleve, EnteteChoisiRemontreLEnteteDeLEtablissement) {
  const uint32_t maquette = Maquette(u"Sans en-tête");
  const uint32_t premier = Lire(Xi(), maquette).NumeroEntete;
  const uint32_t autre = Entete(u"Annexe");
  S->ModifierAfficherEnteteEtablissement(maquette, false);
  ASSERT_FALSE(Lire(Xi(), maquette).AfficherEnteteEtablissement);

  S->ModifierNumeroEntete(maquette, autre);
  EXPECT_EQ(Lire(Xi(), maquette).NumeroEntete, autre);
  EXPECT_TRUE(Lire(Xi(), maquette).AfficherEnteteEtablissement);

  // No header at all is no header the table accepts: nothing changes.
  S->ModifierAfficherEnteteEtablissement(maquette, false);
  const std::string avant = Etat();
  EXPECT_NE(MessageDe([&] { S->ModifierNumeroEntete(maquette, 0); }), u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);

  // The built-in template takes it too.
  S->ModifierNumeroEntete(Standard, autre);
  EXPECT_EQ(Lire(Xi(), Standard).NumeroEntete, autre);
  S->ModifierNumeroEntete(Standard, premier);
  EXPECT_EQ(Lire(Xi(), Standard).NumeroEntete, premier);
}

TEST_F(MaquettesReleve, CreationDepuisLesValeursParDefautLibelleUnique) {
  const uint32_t maquette = Maquette(u"Semestre");
  ASSERT_NE(maquette, 0u);
  TMaquette attendu;
  Xi().InitialiserArticle(attendu);
  attendu.Libelle = u"Semestre";
  TMaquette cree = Lire(Xi(), maquette);
  attendu.Ident = cree.Ident;
  EXPECT_EQ(TDoublesServices::Valeur(&cree, &TypeInfo_TypeMaquetteReleve),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeMaquetteReleve));
  EXPECT_EQ(cree.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);

  EXPECT_NE(MessageDe([&] { Maquette(u"Semestre"); }), u"(aucune exception)");
  const uint32_t autre = Maquette(u"Autre");
  EXPECT_NE(MessageDe([&] { S->ModifierLibelle(autre, u"Semestre"); }), u"(aucune exception)");
  EXPECT_EQ(Lire(Xi(), autre).Libelle, u"Autre");
  EXPECT_EQ(Lire(Xi(), maquette).Libelle, u"Semestre");
}

// ---- deletions

TEST_F(MaquettesReleve, SuppressionRameneSesClassesALaMaquetteStandard) {
  const uint32_t maquette = Maquette(u"Trois classes");
  const uint32_t autreMaquette = Maquette(u"Autre");
  const uint32_t a = Classe(u"6A", maquette);
  const uint32_t b = Classe(u"6B", maquette);
  const uint32_t c = Classe(u"6C", maquette);
  const uint32_t d = Classe(u"6D", autreMaquette);
  const uint32_t e = Classe(u"6E", Standard);

  S->Supprimer(maquette);

  EXPECT_FALSE(Xi().ArticleExiste(maquette));
  for (const uint32_t classe : {a, b, c, e}) EXPECT_EQ(MaquetteDeClasse(classe), Standard) << classe;
  EXPECT_EQ(MaquetteDeClasse(d), autreMaquette);
  const std::string s = std::to_string(Standard);
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{
                             "IServiceClasse.ModifierMaquetteReleve(" + std::to_string(a) + "," + s + ")",
                             "IServiceClasse.ModifierMaquetteReleve(" + std::to_string(b) + "," + s + ")",
                             "IServiceClasse.ModifierMaquetteReleve(" + std::to_string(c) + "," + s + ")",
                         }));
}

TEST_F(MaquettesReleve, ClasseQuiNePeutChangerAnnuleLaSuppression) {
  const uint32_t maquette = Maquette(u"Trois classes");
  const uint32_t a = Classe(u"6A", maquette);
  const uint32_t b = Classe(u"6B", maquette);
  Classe(u"6C", maquette);
  ClasseRefusee = b;
  const std::string avant = Etat();

  EXPECT_EQ(MessageDe([&] { S->Supprimer(maquette); }), u"classe refusée");

  // The first class had moved: the rollback brings it back.
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_EQ(MaquetteDeClasse(a), maquette);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(MaquettesReleve, MaquetteStandardEtNumerosAbsentsRefusesALaSuppression) {
  const uint32_t classe = Classe(u"6A", Standard);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(Standard); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(99); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(MaquetteDeClasse(classe), Standard);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(MaquettesReleve, SuppressionTableauLaStandardEchoueLesAutresPartent) {
  const uint32_t m1 = Maquette(u"Un");
  const uint32_t m3 = Maquette(u"Trois");
  const uint32_t m4 = Maquette(u"Quatre");
  const uint32_t classe = Classe(u"6A", m3);

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({m1, Standard, m3, m4}, OOT_ContinuerSiErreur));

  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 3);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{Standard}));
  for (const uint32_t m : {m1, m3, m4}) EXPECT_FALSE(Xi().ArticleExiste(m)) << m;
  EXPECT_TRUE(Xi().ArticleExiste(Standard));
  EXPECT_EQ(MaquetteDeClasse(classe), Standard);
  EXPECT_EQ(S->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

}  // namespace ServicesMaquettesReleveTest
