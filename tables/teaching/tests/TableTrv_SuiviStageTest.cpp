// The follow-up events of internships: internship and object required, the
// other references optional, no key of their own, the finders.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_SuiviStageTest {

namespace {

struct TEssai {
  TEssai()
      : Lieux(new TXiLieuDossier()),
        Objets(new TXiObjetDossier()),
        Suivis(new TXiSuiviStage(S.M.LettresTypes.get(), Lieux.get(), S.M.Maitres.get(), Objets.get(),
                                 S.M.SMSTypes.get(), S.Stages.get())) {
    Suivis->DeclarerReferences();
    S.CreerContexte();
    Stage = S.CreerStage(S.Eleve, S.Session, S.Entreprise, S.Sujet);
    Objet = CreerObjet(u"Visite");
  }
  ~TEssai() { Suivis.reset(); }

  uint32_t CreerObjet(const char16_t* ALibelle) {
    TypeObjetDossier objet;
    Objets->InitialiserArticle(objet);
    objet.Libelle = ALibelle;
    return Objets->Creer(objet);
  }
  uint32_t CreerLieu(const char16_t* ANom) {
    TypeLieuDossier lieu;
    Lieux->InitialiserArticle(lieu);
    lieu.Nom = ANom;
    return Lieux->Creer(lieu);
  }
  TypeSuiviStage NouveauSuivi(uint32_t AStage, uint32_t AObjet, TDateTime ADate) {
    TypeSuiviStage suivi;
    Suivis->InitialiserArticle(suivi);
    suivi.NumeroStage = AStage;
    suivi.NumeroObjetDossier = AObjet;
    suivi.Date = ADate;
    return suivi;
  }
  uint32_t CreerSuivi(uint32_t AStage, uint32_t AObjet, TDateTime ADate) {
    TypeSuiviStage suivi = NouveauSuivi(AStage, AObjet, ADate);
    return Suivis->Creer(suivi);
  }

  TStagesEssai S;
  std::unique_ptr<TXiLieuDossier> Lieux;
  std::unique_ptr<TXiObjetDossier> Objets;
  std::unique_ptr<TXiSuiviStage> Suivis;
  uint32_t Stage = 0;
  uint32_t Objet = 0;
};

}  // namespace

TEST(TableTrv_SuiviStage, References) {
  TEssai essai;
  const TDateTime jour = EncodeDate(2025, 1, 15);
  EXPECT_THROW(essai.CreerSuivi(0, essai.Objet, jour), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSuivi(essai.Stage, 0, jour), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSuivi(99, essai.Objet, jour), EExceptionReferencementInvalide);
  const uint32_t suivi = essai.CreerSuivi(essai.Stage, essai.Objet, jour);
  EXPECT_NE(suivi, 0u);
  TypeSuiviStage s = essai.NouveauSuivi(essai.Stage, essai.Objet, jour);
  s.NumeroLieuDossier = 5;
  EXPECT_THROW(essai.Suivis->Creer(s), EExceptionReferencementInvalide);
  s = essai.NouveauSuivi(essai.Stage, essai.Objet, jour);
  s.NumeroMaitreDeStage = 5;
  EXPECT_THROW(essai.Suivis->Creer(s), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.S.Stages->Supprimer(essai.Stage), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Objets->Supprimer(essai.Objet), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_SuiviStage, Recherches) {
  TEssai essai;
  const TDateTime lundi = EncodeDate(2025, 1, 13);
  const TDateTime mardi = EncodeDate(2025, 1, 14);
  const uint32_t lieu = essai.CreerLieu(u"Entreprise");
  const uint32_t appel = essai.CreerObjet(u"Appel");
  const uint32_t lettre = essai.S.M.CreerLettreType(u"Convocation", GIM_MaitreDeStage);
  const uint32_t sms = essai.S.M.CreerSMSType(u"Rappel", GIM_MaitreDeStage, CM_Stage);
  const uint32_t m2 = essai.CreerSuivi(essai.Stage, essai.Objet, mardi);
  // Same internship and date twice: both kept, in number order.
  TypeSuiviStage s = essai.NouveauSuivi(essai.Stage, appel, lundi);
  s.NumeroLieuDossier = lieu;
  s.NumeroLettreType = lettre;
  const uint32_t l1 = essai.Suivis->Creer(s);
  s.NumeroLettreType = 0;
  s.NumeroSMSType = sms;
  const uint32_t l2 = essai.Suivis->Creer(s);
  const uint32_t l3 = essai.Suivis->Creer(s);
  TCardinalDynArray n;
  essai.Suivis->NumerosSuivisDeStage(essai.Stage, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{l1, l2, l3, m2}));
  essai.Suivis->NumerosSuivisDeStage(99, n);
  EXPECT_TRUE(Vecteur(n).empty());
  essai.Suivis->NumerosSuivisDeLettreType(lettre, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{l1}));
  essai.Suivis->NumerosSuivisDeLieuDossier(lieu, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{l1, l2, l3}));
  essai.Suivis->NumerosSuivisDObjetDossier(appel, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{l1, l2, l3}));
  essai.Suivis->NumerosSuivisDeSMSType(sms, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{l2, l3}));
  essai.Suivis->NumerosSuivisDeSMSType(0, n);
  EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{m2, l1}));
}

}  // namespace TableTrv_SuiviStageTest
