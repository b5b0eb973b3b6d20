// The deletion of a class: the thirty-four steps of its cascade in their
// order, the history kept under a former class of the class's name and level
// (and no former class without history), a class without dependants taking
// exactly its row and its constraints row (also when the constraints row is
// already gone), the deletion of every class going on past the refused ones,
// and a refusal anywhere undoing everything.
//
// Every service of the cascade is a recording double; those whose rows would
// keep the class referred to delete them (or re-point them) as the real ones
// would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/interfaces/ServiceTrv_RelationClasseMEF.h"
#include "services/interfaces/ServiceTrv_RelationClasseMatiere.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationSessionDeStageRessource.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "services/structure/ImplServiceTrv_Classe.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

namespace ServicesClasseSuppressionTest {

using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    const size_t fin = ATexte.find('\n', debut);
    lignes.push_back(ATexte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return lignes;
}

// The action of a double that deletes from ATable the rows its Supprimer
// (one number) or SupprimerTableau (an array, then the other arguments) is
// given.
TDoublesServices::TAction SupprimerLignes(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
  return [&ADescription, ATable](int32_t ASlot, void* const* AArguments) {
    const TDescriptionMethode& methode = ADescription.Methodes[ASlot];
    const Chaine nom = methode.Nom;
    if (nom == u"Supprimer" && methode.Resultat == nullptr) {
      ATable->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
    } else if (nom == u"SupprimerTableau") {
      for (const uint32_t numero : OuvertService<uint32_t>(AArguments, 1)) ATable->Supprimer(numero);
    }
  };
}

class ClasseSuppressionEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    B.CreerLignesRequisesClasse();
    TBaseXiTrv* base = &Base();
    Doubles = std::make_unique<TDoublesServices>(B.Liste());
    Doubles->Simuler(DescriptionServiceClasseHistorique, [base](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceClasseHistorique.Methodes[ASlot].Nom) != u"Creer") return;
      TypeClasseHistorique classe{};
      classe.Nom = ArgumentService<Chaine>(AArguments, 0);
      classe.NumeroNiveau = ArgumentService<uint32_t>(AArguments, 1);
      ArgumentService<uint32_t>(AArguments, 2) = base->XiClasseHistorique()->Creer(classe);
    });
    Doubles->Simuler(DescriptionServiceHistorique, [base](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceHistorique.Methodes[ASlot].Nom) != u"ModifierNumeroClasse") return;
      Changer<TypeHistorique>(*base->XiHistorique(), ArgumentService<uint32_t>(AArguments, 0), [&](TypeHistorique& H) {
        H.GenreClasseHistorique = ArgumentService<TypeGenreClasseHistorique>(AArguments, 1);
        H.NumeroClasse = ArgumentService<uint32_t>(AArguments, 2);
      });
    });
    Doubles->Simuler(DescriptionServiceRelationPeriodeNotationClasse,
                     SupprimerLignes(DescriptionServiceRelationPeriodeNotationClasse,
                                     base->XiRelationPeriodeNotationClasse()));
    Doubles->Simuler(DescriptionServiceRelationPersonnelRessource,
                     SupprimerLignes(DescriptionServiceRelationPersonnelRessource, base->XiRelationPersonnelRessource()));
    for (const TDescriptionService* description : {
             &DescriptionServiceRelationFamille,
             &DescriptionServiceRelationClasseMEF,
             &DescriptionServiceInternetRelationActualitePublic,
             &DescriptionServiceInternetRelationEvenementPublic,
             &DescriptionServiceJeuCoefficient,
             &DescriptionServiceCoefficientGeneral,
             &DescriptionServiceRelationClasseSimulation,
             &DescriptionServiceService,
             &DescriptionServiceRelationSessionDeStageRessource,
             &DescriptionServiceRelationClassePilierDeCompetence,
             &DescriptionServiceEvaluation,
             &DescriptionServiceCorrespondance,
             &DescriptionServiceContrainteMatiereClasse,
             &DescriptionServiceDisponibilite,
             &DescriptionServicePartition,
             &DescriptionServicePartieDeClasse,
             &DescriptionServiceRelationAssouplissementMatiereRessource,
             &DescriptionServiceRelationClasseMatiere,
             &DescriptionServiceRelationGroupeComposante,
             &DescriptionServiceRelationRessourceEleve,
             &DescriptionServiceConseilDeClasse,
             &DescriptionServiceRencontre,
             &DescriptionServiceRelationClasseSessionRencontre,
             &DescriptionServiceViolation,
             &DescriptionServiceModificationRessource,
             &DescriptionServicePublication,
             &DescriptionServicePrioriteRessourceGroupeDeSalles,
             &DescriptionServiceAbsenceRessource,
             &DescriptionServicePrefsOptim,
             &DescriptionServiceCours,
             &DescriptionServiceAppreciation,
         })
      Doubles->Simuler(*description);
    CreerService<TServiceClasse>(B.Liste(), &Base(), B.NetBase());
    ServiceTrv_Classe::ServiceClasse(B.Liste(), Service);
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiClasse& Classes() const { return *Base().XiClasse(); }

  // A class with its constraints row, as a creation leaves it.
  uint32_t Classe(const Chaine& ANom, uint32_t ANiveau = 0) {
    TypeContraintesClasse contraintes;
    Base().XiContraintesClasse()->InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = Base().XiContraintesClasse()->Creer(contraintes);
    return CreerLigne<TypeClasse>(Classes(), [&](TypeClasse& C) {
      C.Nom = ANom;
      C.NumeroNiveau = ANiveau;
      C.NumeroContraintes = numeroContraintes;
    });
  }
  uint32_t Historique(uint32_t AClasse, uint32_t AAnnee) {
    // A history row names a former pupil.
    TypeEleveHistorique eleve{};
    eleve.Nom = u"Ancien" + Chaine(1, static_cast<char16_t>(u'A' + NombreAnciensEleves++));
    const uint32_t ancienEleve = Base().XiEleveHistorique()->Creer(eleve);
    return CreerLigne<TypeHistorique>(*Base().XiHistorique(), [&](TypeHistorique& H) {
      H.Annee = AAnnee;
      H.GenreEleveHistorique = EH_EleveHistorique;
      H.NumeroEleve = ancienEleve;
      H.GenreClasseHistorique = CH_Classe;
      H.NumeroClasse = AClasse;
    });
  }
  uint32_t LienPersonnel(uint32_t AClasse) {
    const uint32_t personnel = CreerLigne<TypePersonnel>(*Base().XiPersonnel(), [&](TypePersonnel& P) {
      P.Nom = u"Dupont";
      P.NumeroAuthentifiant = B.CreerAuthentifiant(u"dupont.perso");
      P.NumeroAuthentifiantENT = B.CreerAuthentifiant(u"dupont.ent");
    });
    return CreerLigne<TypeRelationPersonnelRessource>(*Base().XiRelationPersonnelRessource(),
                                                      [&](TypeRelationPersonnelRessource& R) {
                                                        R.NumeroPersonnel = personnel;
                                                        R.GenreRessource = TypeGenreRessource::Classe;
                                                        R.NumeroRessource = AClasse;
                                                      });
  }

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> Doubles;
  int32_t NombreAnciensEleves = 0;
  IPtr<IServiceClasse> Service;
};

TEST_F(ClasseSuppressionEssai, CascadeDansLOrdre) {
  const uint32_t niveau = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [](TypeNiveau& L) { L.Libelle = u"4"; });
  const uint32_t classe = Classe(u"4A", niveau);
  const uint32_t contraintes = Lire(Classes(), classe).NumeroContraintes;
  const uint32_t h1 = Historique(classe, 2020);
  const uint32_t h2 = Historique(classe, 2021);
  const uint32_t lien = LienPersonnel(classe);

  Service->Supprimer(classe);

  ASSERT_EQ(Base().XiClasseHistorique()->NbArticles(), 1);
  TDynArray<uint32_t> anciennes;
  Base().XiClasseHistorique()->GetNumerosArticles(anciennes);
  const uint32_t ancienne = anciennes[0];
  const std::vector<std::string> attendu = {
      "IServiceRelationFamille.SupprimerTableau([],0)",
      "IServiceRelationClasseMEF.SupprimerTableau([],0)",
      "IServiceInternetRelationActualitePublic.SupprimerTableau([],0)",
      "IServiceInternetRelationEvenementPublic.SupprimerTableau([],0)",
      "IServiceService.SupprimerTableau([],0)",
      "IServiceRelationSessionDeStageRessource.SupprimerTableau([],0)",
      "IServiceRelationClassePilierDeCompetence.SupprimerTableau([],0)",
      "IServiceEvaluation.SupprimerTableau([],1)",
      "IServiceCorrespondance.SupprimerTableau([],0)",
      "IServiceClasseHistorique.Creer(\"4A\"," + N(niveau) + ")",
      "IServiceHistorique.ModifierNumeroClasse(" + N(h1) + ",1," + N(ancienne) + ")",
      "IServiceHistorique.ModifierNumeroClasse(" + N(h2) + ",1," + N(ancienne) + ")",
      "IServiceContrainteMatiereClasse.SupprimerTableau([],0,0)",
      "IServiceDisponibilite.SupprimerTableau([],0)",
      "IServicePartition.SupprimerTableau([],0,0)",
      "IServicePartieDeClasse.SupprimerTableau([],0,0)",
      "IServiceRelationAssouplissementMatiereRessource.SupprimerTableau([],0)",
      "IServiceRelationClasseMatiere.SupprimerTableau([],0)",
      "IServiceRelationGroupeComposante.SupprimerTableau([],0)",
      "IServiceRelationRessourceEleve.SupprimerTableau([],0,1,1,0)",
      "IServiceConseilDeClasse.SupprimerTableau([],0)",
      "IServiceRencontre.SupprimerTableau([],0)",
      "IServiceRelationClasseSessionRencontre.SupprimerTableau([],0)",
      "IServiceModificationRessource.SupprimerTableau([],0)",
      "IServicePublication.SupprimerTableau([],0)",
      "IServicePrioriteRessourceGroupeDeSalles.SupprimerTableau([],0)",
      "IServiceAbsenceRessource.SupprimerTableau([],0)",
      "IServiceRelationPersonnelRessource.SupprimerTableau([" + N(lien) + "],0)",
      "IServicePrefsOptim.SupprimerTableau([],0)",
      "IServiceCours.Supprimer([],[0,1,2])",
      "IServiceAppreciation.SupprimerTableau([],0)",
  };
  EXPECT_EQ(Doubles->Journal(), attendu);
  EXPECT_FALSE(Classes().ArticleExiste(classe));
  EXPECT_FALSE(Base().XiContraintesClasse()->ArticleExiste(contraintes));
  // The history kept under a former class of the class's name and level.
  const TypeClasseHistorique lu = Lire(*Base().XiClasseHistorique(), ancienne);
  EXPECT_EQ(lu.Nom, u"4A");
  EXPECT_EQ(lu.NumeroNiveau, niveau);
  for (const uint32_t h : {h1, h2}) {
    EXPECT_EQ(Lire(*Base().XiHistorique(), h).GenreClasseHistorique, CH_ClasseHistorique);
    EXPECT_EQ(Lire(*Base().XiHistorique(), h).NumeroClasse, ancienne);
  }
}

TEST_F(ClasseSuppressionEssai, SansDependantsExactementDeuxLignes) {
  for (const bool contraintesPresentes : {true, false}) {
    SCOPED_TRACE(contraintesPresentes);
    Classe(u"Gardée" + Chaine(contraintesPresentes ? u"1" : u"2"));
    const uint32_t classe = Classe(u"5B");
    const uint32_t contraintes = Lire(Classes(), classe).NumeroContraintes;
    if (!contraintesPresentes) {
      // Gone behind the tables' back (as a damaged base may have it): the
      // class still names it.
      ASSERT_TRUE(Base().XiContraintesClasse()->TXiCourant::Supprimer(contraintes));
    }
    const std::vector<std::string> avant = Lignes(B.EtatComplet());
    const std::vector<std::string> deuxTables = Lignes(TBaseServicesEssai::Etat({&Classes(), Base().XiContraintesClasse()}));
    Service->Supprimer(classe);
    const std::vector<std::string> apres = Lignes(B.EtatComplet());
    // Every row still there was there before, and only the class's row and
    // its constraints row (when it was there) are gone.
    std::vector<std::string> partis;
    for (const std::string& ligne : avant)
      if (std::find(apres.begin(), apres.end(), ligne) == apres.end()) partis.push_back(ligne);
    for (const std::string& ligne : apres) EXPECT_NE(std::find(avant.begin(), avant.end(), ligne), avant.end()) << ligne;
    EXPECT_EQ(partis.size(), contraintesPresentes ? 2u : 1u);
    for (const std::string& ligne : partis)
      EXPECT_NE(std::find(deuxTables.begin(), deuxTables.end(), ligne), deuxTables.end()) << ligne;
    EXPECT_FALSE(Classes().ArticleExiste(classe));
    EXPECT_FALSE(Base().XiContraintesClasse()->ArticleExiste(contraintes));
  }
  // No history: no former class.
  EXPECT_EQ(Base().XiClasseHistorique()->NbArticles(), 0);
  for (const std::string& ligne : Doubles->Journal()) EXPECT_EQ(ligne.find("ClasseHistorique"), std::string::npos);
}

TEST_F(ClasseSuppressionEssai, SupprimerToutesVaAuBout) {
  const uint32_t vide = Classe(u"");
  Classes().SetNumeroClasseVide(vide);
  const uint32_t a = Classe(u"6A");
  const uint32_t b = Classe(u"6B");
  const IPtr<IResultat> resultat = Service->SupprimerToutes(OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{vide});
  EXPECT_FALSE(Classes().ArticleExiste(a));
  EXPECT_FALSE(Classes().ArticleExiste(b));
  EXPECT_TRUE(Classes().ArticleExiste(vide));
}

TEST_F(ClasseSuppressionEssai, RefusAnnuleTout) {
  const uint32_t niveau = CreerLigne<TypeNiveau>(*Base().XiNiveau(), [](TypeNiveau& L) { L.Libelle = u"3"; });
  const uint32_t classe = Classe(u"3C", niveau);
  Historique(classe, 2020);
  LienPersonnel(classe);
  // The first call, the former class's creation, the history's re-pointing,
  // the staff links and the last call refused in turn.
  for (const int32_t k : {1, 10, 11, 27, 30}) {
    SCOPED_TRACE(k);
    const std::string avant = B.EtatComplet();
    Doubles->EchouerAuAppel(Doubles->NombreAppels() + k, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(classe); }), u"refusé");
    EXPECT_EQ(B.EtatComplet(), avant);
  }
  // A missing class is refused before anything is called.
  const int32_t appels = Doubles->NombreAppels();
  EXPECT_NE(MessageDe([&] { Service->Supprimer(999); }), u"(aucune exception)");
  EXPECT_EQ(Doubles->NombreAppels(), appels);
  Doubles->EchouerAuAppel(0, {});
  Service->Supprimer(classe);
  EXPECT_FALSE(Classes().ArticleExiste(classe));
}

}  // namespace ServicesClasseSuppressionTest
