// The deletion of pupils: the cascade's calls in their order (the array
// calls with option 0, the one-by-one calls per row), the history kept under
// exactly one former pupil (and none without history), a pupil without CAS
// credential or contact record touching neither table, the visits a pupil
// accompanied kept without companion, a refusal at any step undoing
// everything, the array forms counting no success, and the deletion of every
// pupil keeping the delegates when asked (their classes, credentials,
// contact record, photo and history stay; their marks, absences, groups,
// class parts and guardians go).
//
// The services of the cascade are recording doubles whose action does to
// the rows what the real service would (so that the pupil's row can go);
// the pupil service's own methods of other sections (delegates, guardians)
// are a double as well. The built services (contact details, credentials,
// former pupils, photos) are real in the tests that say so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Exceptions.h"
#include "services/tests/ElevesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

namespace ServicesEleveSuppressionTest {

using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

using EleveSuppressionEssai = ElevesEssai::TElevesEssai;
using ElevesEssai::Lignes;
using ElevesEssai::N;

TEST_F(EleveSuppressionEssai, CascadeDansLOrdre) {
  Preparer(false);
  const uint32_t coordonnees = B.CreerCoordonnees(u"lea@ecole.fr");
  const uint32_t autre = Eleve(u"Autre");
  const uint32_t e = Eleve(u"Martin", coordonnees);
  const uint32_t cas = B.CreerAuthentifiant(u"martin.cas");
  const uint32_t dossier = LigneBrute(*Base().XiDossierMedical(), TypeDossierMedical{});
  TypeEleveGEP eleveGEP{};
  const uint32_t gep = LigneBrute(*Base().XiEleveGEP(), eleveGEP);
  Changer<TypeEleve>(Eleves(), e, [&](TypeEleve& E) {
    E.NumeroAuthentifiantCAS = cas;
    E.NumeroDossierMedical = dossier;
    E.NumeroEleveGEP = gep;
  });
  const TypeEleve lu = Lire(Eleves(), e);
  TypeRelationMatiereEleve choix{};
  choix.NumeroEleve = e;
  const uint32_t option = LigneBrute(*Base().XiRelationMatiereEleve(), choix);
  const uint32_t groupe = Appartenance(e, TypeGenreRessource::Groupe, 1);
  const uint32_t classe = Appartenance(e, TypeGenreRessource::Classe, 1);
  const uint32_t statsEspace = Stats(e, Espace_Eleve);
  const uint32_t statsMobile = Stats(e, Mobile_Eleve);
  TypeInfosBrevetEleve brevet{};
  brevet.NumeroEleve = e;
  const uint32_t infos = LigneBrute(*Base().XiInfosBrevetEleve(), brevet);
  const uint32_t note = Note(e);
  const uint32_t passage = Passage(autre, e);
  const uint32_t h2020 = Historique(e, 2020);
  const uint32_t h2021 = Historique(e, 2021);

  Service->Supprimer(e, true, true);

  ASSERT_EQ(Base().XiEleveHistorique()->NbArticles(), 1);
  const uint32_t ancien = Base().XiEleveHistorique()->NumeroEleveHistorique(u"Martin", u"Léa", 40000);
  ASSERT_NE(ancien, 0u);
  const std::string E = N(e);
  const std::vector<std::string> attendu = {
      "IServiceRelationMatiereEleve.SupprimerTableau([" + N(option) + "],0)",
      "IServiceRelationFamille.SupprimerTableau([],0)",
      "IServiceEleve.EnleverContraintesDelegue(" + E + ",0)",
      "IServiceRelationRessourceEleveTrv.Detruire(" + N(groupe) + ")",
      "IServiceRelationRessourceEleve.SupprimerTableau([" + N(classe) + "],1,0,0,0)",
      "IServiceRencontre.SupprimerTableau([],0)",
      "IServiceEleve.DetacherDeSesResponsables(" + E + ",1)",
      "IServiceModificationRessource.SupprimerTableau([],0)",
      "IServicePublication.SupprimerTableau([],0)",
      "IServiceStatsUtilisateurInternet.Supprimer(" + N(statsEspace) + ")",
      "IServiceStatsUtilisateurInternet.Supprimer(" + N(statsMobile) + ")",
      "IServiceInternetReponseQuest.SupprimerTableau([],0)",
      "IServiceAppreciation.SupprimerTableau([],0)",
      "IServiceRelationPeriodeNotationEleve.SupprimerTableau([],0)",
      "IServiceInfosBrevetEleve.Supprimer(" + N(infos) + ")",
      "IServiceAbsenceEleve.SupprimerTableau([],0)",
      "IServiceAbsenceInternat.SupprimerTableau([],0)",
      "IServiceAbsenceRepas.SupprimerTableau([],0)",
      "IServiceCommunication.SupprimerTableau([],0)",
      "IServiceDispense.SupprimerTableau([],0)",
      "IServiceDossier.SupprimerTableau([],0)",
      "IServiceNoteDEleve.Supprimer(" + N(note) + ",1)",
      "IServicePhotos.SupprimerPhoto(0," + E + ")",
      "IServicePassageInfirmerie.SupprimerTableau([],0)",
      "IServicePassageInfirmerie.ModifierAccompagnateur(" + N(passage) + ",0)",
      "IServicePunition.SupprimerTableau([],0)",
      "IServiceRetard.SupprimerTableau([],0)",
      "IServiceSanction.SupprimerTableau([],0)",
      "IServiceStage.SupprimerTableau([],0)",
      "IServiceInternetRelationActualitePublic.SupprimerTableau([],0)",
      "IServiceRelationEvaluationEleve.SupprimerTableau([],0)",
      "IServiceRelationElevePilierDeCompetence.SupprimerTableau([],0)",
      "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
      "IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
      "IServiceRelationTravailAFaireEleve.SupprimerTableau([],0)",
      "IServiceEleveHistorique.Creer(\"Martin\",\"Léa\",40000,\"NNMartin\")",
      // The most recent year first, as the history's finder gives them.
      "IServiceHistorique.ModifierNumeroEleve(" + N(h2021) + ",1," + N(ancien) + ")",
      "IServiceHistorique.ModifierNumeroEleve(" + N(h2020) + ",1," + N(ancien) + ")",
      "IServiceDossierMedical.Supprimer(" + N(dossier) + ")",
      "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(2," + E + ")",
      "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(2," + E + ")",
      "IServiceEleveGEP.Supprimer(" + N(gep) + ")",
      "IServiceAuthentifiant.Supprimer(" + N(lu.NumeroAuthentifiant) + ")",
      "IServiceAuthentifiant.Supprimer(" + N(lu.NumeroAuthentifiantENT) + ")",
      "IServiceAuthentifiant.Supprimer(" + N(cas) + ")",
      "IServiceCoordonnees.Supprimer(" + N(coordonnees) + ")",
  };
  EXPECT_EQ(Doubles->Journal(), attendu);
  EXPECT_FALSE(Eleves().ArticleExiste(e));
  EXPECT_TRUE(Eleves().ArticleExiste(autre));
  // The visit he accompanied stays, without companion.
  EXPECT_EQ(Lire(*Base().XiPassageInfirmerie(), passage).NumeroAccompagnateur, 0u);
  EXPECT_EQ(Lire(*Base().XiPassageInfirmerie(), passage).NumeroEleve, autre);
}

TEST_F(EleveSuppressionEssai, HistoireSousUnSeulAncienEleve) {
  Preparer(true);
  const uint32_t avecHistoire = Eleve(u"Durand");
  const uint32_t sansHistoire = Eleve(u"Petit");
  const uint32_t h1 = Historique(avecHistoire, 2019);
  const uint32_t h2 = Historique(avecHistoire, 2020);

  Service->Supprimer(sansHistoire, false, false);
  EXPECT_EQ(Base().XiEleveHistorique()->NbArticles(), 0);

  Service->Supprimer(avecHistoire, false, false);
  ASSERT_EQ(Base().XiEleveHistorique()->NbArticles(), 1);
  TDynArray<uint32_t> anciens;
  Base().XiEleveHistorique()->GetNumerosArticles(anciens);
  const TypeEleveHistorique ancien = Lire(*Base().XiEleveHistorique(), anciens[0]);
  EXPECT_EQ(ancien.Nom, u"Durand");
  EXPECT_EQ(ancien.Prenom, u"Léa");
  EXPECT_EQ(ancien.DateDeNaissance, 40000);
  EXPECT_EQ(ancien.NumeroNational, u"NNDurand");
  for (const uint32_t h : {h1, h2}) {
    EXPECT_EQ(Lire(*Base().XiHistorique(), h).GenreEleveHistorique, EH_EleveHistorique);
    EXPECT_EQ(Lire(*Base().XiHistorique(), h).NumeroEleve, anciens[0]);
  }
}

TEST_F(EleveSuppressionEssai, SesLignesSeulementAvecLesServicesReels) {
  Preparer(true);
  const uint32_t gardee = Eleve(u"Gardée", B.CreerCoordonnees(u"gardee@ecole.fr"));
  const uint32_t cas = B.CreerAuthentifiant(u"gardee.cas");
  Changer<TypeEleve>(Eleves(), gardee, [&](TypeEleve& E) { E.NumeroAuthentifiantCAS = cas; });
  struct Cas {
    const char* nom;
    bool coordonnees;
    bool authentifiantCAS;
  };
  for (const Cas& c : {Cas{"ni CAS ni coordonnees", false, false}, Cas{"CAS et coordonnees", true, true}}) {
    SCOPED_TRACE(c.nom);
    const uint32_t eleve = Eleve(u"Moreau", c.coordonnees ? B.CreerCoordonnees(u"moreau@ecole.fr") : 0);
    if (c.authentifiantCAS) {
      const uint32_t sien = B.CreerAuthentifiant(u"moreau.cas");
      Changer<TypeEleve>(Eleves(), eleve, [&](TypeEleve& E) { E.NumeroAuthentifiantCAS = sien; });
    }
    const TypeEleve lu = Lire(Eleves(), eleve);
    const std::vector<std::string> avant = Lignes(B.EtatComplet());
    const int32_t appels = Doubles->NombreAppels();

    Service->Supprimer(eleve, false, false);

    // Gone: his row, his credentials, his contact record; nothing else
    // changed, nothing new.
    const std::vector<std::string> apres = Lignes(B.EtatComplet());
    for (const std::string& ligne : apres)
      EXPECT_NE(std::find(avant.begin(), avant.end(), ligne), avant.end()) << ligne;
    EXPECT_EQ(avant.size() - apres.size(), 3u + (c.coordonnees ? 1u : 0u) + (c.authentifiantCAS ? 1u : 0u));
    EXPECT_FALSE(Eleves().ArticleExiste(eleve));
    TXiAuthentifiant& authentifiants = *Base().XiAuthentifiant();
    EXPECT_FALSE(authentifiants.ArticleExiste(lu.NumeroAuthentifiant));
    EXPECT_FALSE(authentifiants.ArticleExiste(lu.NumeroAuthentifiantENT));
    if (c.authentifiantCAS) {
      EXPECT_FALSE(authentifiants.ArticleExiste(lu.NumeroAuthentifiantCAS));
    }
    if (c.coordonnees) {
      EXPECT_FALSE(Base().XiCoordonnees()->ArticleExiste(lu.NumeroCoordonnees));
    }
    // The doubles saw no call about credentials or contact records.
    const std::vector<std::string>& journal = Doubles->Journal();
    for (size_t i = appels; i < journal.size(); ++i) {
      EXPECT_EQ(journal[i].find("Authentifiant"), std::string::npos) << journal[i];
      EXPECT_EQ(journal[i].find("Coordonnees"), std::string::npos) << journal[i];
    }
  }
  // The other pupil keeps all of his.
  const TypeEleve autre = Lire(Eleves(), gardee);
  EXPECT_TRUE(Base().XiAuthentifiant()->ArticleExiste(autre.NumeroAuthentifiantCAS));
  EXPECT_TRUE(Base().XiCoordonnees()->ArticleExiste(autre.NumeroCoordonnees));
}

TEST_F(EleveSuppressionEssai, RefusAChaqueEtapeNeChangeRien) {
  Preparer(false);
  const uint32_t e = Eleve(u"Bernard", B.CreerCoordonnees(u"b@ecole.fr"));
  Appartenance(e, TypeGenreRessource::Groupe, 1);
  Appartenance(e, TypeGenreRessource::Classe, 1);
  Note(e);
  Historique(e, 2020);
  // A missing pupil is refused before any call.
  const int32_t appels = Doubles->NombreAppels();
  EXPECT_THROW(Service->Supprimer(9999, true, false), EExceptionArticleInexistant);
  EXPECT_EQ(Doubles->NombreAppels(), appels);
  // Each call of the cascade refused in turn, until the deletion makes
  // fewer calls than the rank refused and goes through.
  const std::string avant = B.EtatComplet();
  int32_t k = 1;
  for (;; ++k) {
    SCOPED_TRACE(k);
    Doubles->EchouerAuAppel(Doubles->NombreAppels() + k, [] { throw Exception(u"refusé"); });
    const Chaine message = MessageDe([&] { Service->Supprimer(e, true, false); });
    if (message == u"(aucune exception)") break;
    EXPECT_EQ(message, u"refusé");
    EXPECT_EQ(B.EtatComplet(), avant);
  }
  Doubles->EchouerAuAppel(0, {});
  EXPECT_EQ(k, 39);
  EXPECT_FALSE(Eleves().ArticleExiste(e));
}

TEST_F(EleveSuppressionEssai, TableauNeCompteAucunSucces) {
  Preparer(true);
  const uint32_t a = Eleve(u"Alpha");
  const uint32_t b = Eleve(u"Beta");
  const IPtr<IResultat> resultat =
      Service->SupprimerTableau(TOpenArray<uint32_t>{a, 9999, b}, true, false, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{9999});
  EXPECT_FALSE(Eleves().ArticleExiste(a));
  EXPECT_FALSE(Eleves().ArticleExiste(b));
  // Under option 0 the first failure raises, the pupils before it deleted
  // unless an enclosing transaction rolls back.
  const uint32_t c = Eleve(u"Gamma");
  EXPECT_THROW(Service->SupprimerTableau(TOpenArray<uint32_t>{c, 9999}, true, false, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Eleves().ArticleExiste(c));
}

class EleveSupprimerTousEssai : public EleveSuppressionEssai {};

TEST_F(EleveSupprimerTousEssai, SansLaisserLesDeleguesVideLaTable) {
  Preparer(true);
  const uint32_t delegue = Eleve(u"Delegue");
  Changer<TypeEleve>(Eleves(), delegue, [](TypeEleve& E) { E.EstDelegue = true; });
  Eleve(u"Simple");
  EXPECT_EQ(Service->SupprimerTous(true, false, false, OOT_ContinuerSiErreur).get(), nullptr);
  EXPECT_EQ(Eleves().NbArticles(), 0);
}

TEST_F(EleveSupprimerTousEssai, LesDeleguesGardesPerdentLeurAnnee) {
  Preparer(true);
  const uint32_t simple = Eleve(u"Simple");
  const uint32_t d = Eleve(u"Delegue", B.CreerCoordonnees(u"d@ecole.fr"));
  Changer<TypeEleve>(Eleves(), d, [](TypeEleve& E) { E.EstDelegue = true; });
  const uint32_t classe = Appartenance(d, TypeGenreRessource::Classe, 1);
  const uint32_t groupe = Appartenance(d, TypeGenreRessource::Groupe, 1);
  const uint32_t partie = Appartenance(d, TypeGenreRessource::PartieDivision, 1);
  const uint32_t note = Note(d);
  const uint32_t historique = Historique(d, 2020);
  const TypeEleve avant = Lire(Eleves(), d);
  const int32_t appels = Doubles->NombreAppels();

  const IPtr<IResultat> resultat = Service->SupprimerTous(true, true, true, OOT_ContinuerSiErreur);

  EXPECT_EQ(resultat.get(), nullptr);
  EXPECT_FALSE(Eleves().ArticleExiste(simple));
  ASSERT_TRUE(Eleves().ArticleExiste(d));
  EXPECT_EQ(Eleves().NbArticles(), 1);
  // Kept: the row as it was, his credentials, his contact record, his class
  // and his history.
  const TypeEleve apres = Lire(Eleves(), d);
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_TRUE(Base().XiAuthentifiant()->ArticleExiste(avant.NumeroAuthentifiant));
  EXPECT_TRUE(Base().XiAuthentifiant()->ArticleExiste(avant.NumeroAuthentifiantENT));
  EXPECT_TRUE(Base().XiCoordonnees()->ArticleExiste(avant.NumeroCoordonnees));
  EXPECT_TRUE(Base().XiRelationRessourceEleve()->ArticleExiste(classe));
  EXPECT_EQ(Lire(*Base().XiHistorique(), historique).GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(Base().XiEleveHistorique()->NbArticles(), 0);
  // Gone: his groups, class parts and marks; his guardians detached.
  EXPECT_FALSE(Base().XiRelationRessourceEleve()->ArticleExiste(groupe));
  EXPECT_FALSE(Base().XiRelationRessourceEleve()->ArticleExiste(partie));
  EXPECT_FALSE(Base().XiNoteDEleve()->ArticleExiste(note));
  const std::vector<std::string>& journal = Doubles->Journal();
  bool detache = false;
  for (size_t i = appels; i < journal.size(); ++i) {
    const std::string& ligne = journal[i];
    if (ligne == "IServiceEleve.DetacherDeSesResponsables(" + N(d) + ",1)") detache = true;
    // No council constraints removed, no photo deleted for him.
    EXPECT_NE(ligne, "IServiceEleve.EnleverContraintesDelegue(" + N(d) + ",0)");
    EXPECT_NE(ligne, "IServicePhotos.SupprimerPhoto(0," + N(d) + ")");
    EXPECT_NE(ligne, "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(2," + N(d) + ")");
  }
  EXPECT_TRUE(detache);
  EXPECT_NE(std::find(journal.begin(), journal.end(),
                      "IServiceRelationRessourceEleve.SupprimerTableau([" + N(partie) + "],1,0,0,0)"),
            journal.end());
}

TEST_F(EleveSupprimerTousEssai, ToutDeleguesNeSupprimeAucuneLigne) {
  Preparer(true);
  const uint32_t a = Eleve(u"Un");
  const uint32_t b = Eleve(u"Deux");
  for (const uint32_t d : {a, b}) Changer<TypeEleve>(Eleves(), d, [](TypeEleve& E) { E.EstDelegue = true; });
  const IPtr<IResultat> resultat = Service->SupprimerTous(true, false, true, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(Eleves().ArticleExiste(a));
  EXPECT_TRUE(Eleves().ArticleExiste(b));
  // The deletion's result (empty) holds the delegates' one, both counting
  // no success.
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  ASSERT_EQ(resultat->NombreResultats(), 1);
  ASSERT_TRUE(Partiel(resultat->GetResultats()[0]));
  EXPECT_EQ(Partiel(resultat->GetResultats()[0])->NombreReussites(), 0);
  // Under option 0 a delegate's failure rolls the whole operation back.
  const uint32_t simple = Eleve(u"Trois");
  const std::string avant = B.EtatComplet();
  Doubles->EchouerAuAppel(Doubles->NombreAppels() + 60, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Service->SupprimerTous(true, false, true, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_TRUE(Eleves().ArticleExiste(simple));
}

}  // namespace ServicesEleveSuppressionTest
