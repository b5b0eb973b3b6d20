// Three small link services on a small school base: the teachers of a
// resource absence, the relaxations of a diagnostic for a subject and a
// resource, the medical information of the medical files. Their creations
// (the table's checks, or the medical link's own), the relaxation keeping
// its user origin, the built-in empty relaxation refused before anything,
// the array operations with the successes each counts or not, and the
// medical array creation going on past a missing item.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "services/school-life/ImplServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/school-life/ImplServiceTrv_RelationDossierInfoMedical.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

namespace ServicesRelationsPetitesTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;

const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

class RelationsPetites : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationAbsenceRessourceProf>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationAssouplissementMatiereRessource>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationDossierInfoMedical>(B.Liste(), &B.Base(), B.NetBase());
    Absences = ServicesInvocables::Service<IServiceRelationAbsenceRessourceProf>(B.Liste());
    Assouplissements = ServicesInvocables::Service<IServiceRelationAssouplissementMatiereRessource>(B.Liste());
    Medical = ServicesInvocables::Service<IServiceRelationDossierInfoMedical>(B.Liste());
  }
  void TearDown() override {
    Absences.reset();
    Assouplissements.reset();
    Medical.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationAbsenceRessourceProf& LiensAbsences() const { return *Base().XiRelationAbsenceRessourceProf(); }
  TXiRelationAssouplissementMatiereRessource& LiensAssouplissements() const {
    return *Base().XiRelationAssouplissementMatiereRessource();
  }
  TXiRelationDossierInfoMedical& LiensMedicaux() const { return *Base().XiRelationDossierInfoMedical(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&LiensAbsences(), &LiensAssouplissements(), &LiensMedicaux()});
  }

  uint32_t AbsenceDeClasse() {
    TypeAbsenceRessource absence{};
    absence.GenreRessource = TypeGenreRessource::Classe;
    absence.NumeroRessource = 1;
    return LigneBrute(*Base().XiAbsenceRessource(), absence);
  }
  uint32_t Professeur(const Chaine& ANom) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  uint32_t Matiere(const Chaine& ACode) {
    TypeMatiere matiere{};
    matiere.Code = ACode;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  uint32_t Dossier(const Chaine& AMedecin) {
    TypeDossierMedical dossier{};
    dossier.NomMedecin = AMedecin;
    return LigneBrute(*Base().XiDossierMedical(), dossier);
  }
  uint32_t Info(const Chaine& ALibelle) {
    TypeInfoMedicale info{};
    info.Libelle = ALibelle;
    return LigneBrute(*Base().XiInfoMedicale(), info);
  }
  uint32_t AbsenceProf(uint32_t AAbsence, uint32_t AProf) {
    uint32_t cree = 0;
    Absences->Creer(AAbsence, AProf, cree);
    return cree;
  }
  uint32_t Assouplissement(TypeDiagnostic ADiagnostic, uint32_t AProf, uint32_t AMatiere) {
    uint32_t cree = 0;
    Assouplissements->Creer(ADiagnostic, AProf, TypeGenreRessource::Professeur, AMatiere, cree);
    return cree;
  }
  uint32_t LienMedical(uint32_t ADossier, uint32_t AInfo) {
    uint32_t cree = 0;
    Medical->Creer(ADossier, AInfo, cree);
    return cree;
  }

  TBaseServicesEssai B;
  IPtr<IServiceRelationAbsenceRessourceProf> Absences;
  IPtr<IServiceRelationAssouplissementMatiereRessource> Assouplissements;
  IPtr<IServiceRelationDossierInfoMedical> Medical;
};

// ---- teachers of a resource absence

TEST_F(RelationsPetites, AbsenceProfCreationTableEtSuppressionsSansComptage) {
  const uint32_t absence = AbsenceDeClasse();
  const uint32_t prof1 = Professeur(u"Martin");
  const uint32_t prof2 = Professeur(u"Petit");
  const uint32_t lien1 = AbsenceProf(absence, prof1);
  const uint32_t lien2 = AbsenceProf(absence, prof2);
  ASSERT_NE(lien1, 0u);
  const TypeRelationAbsenceRessourceProf lu = Lire(LiensAbsences(), lien1);
  EXPECT_EQ(lu.NumeroAbsenceRessource, absence);
  EXPECT_EQ(lu.NumeroProf, prof1);
  // The table checks the ends and the pair: nothing is written.
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_ANY_THROW(Absences->Creer(absence, 0, cree));
  EXPECT_ANY_THROW(Absences->Creer(absence + 10, prof1, cree));
  EXPECT_ANY_THROW(Absences->Creer(absence, prof1, cree));
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Absences->Supprimer(0), EExceptionArticleInexistant);

  // The array deletion counts no success: the partial result shows 0 done
  // and the missing link as failed, the others gone.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Absences->SupprimerTableau({lien1, 999, lien2}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{999}));
  EXPECT_FALSE(LiensAbsences().ArticleExiste(lien1));
  EXPECT_FALSE(LiensAbsences().ArticleExiste(lien2));
  EXPECT_EQ(Absences->SupprimerTableau({}, OOT_ContinuerSiErreur).get(), nullptr);
}

// ---- relaxations

TEST_F(RelationsPetites, AssouplissementCreationGardeLOrigineParDefaut) {
  const uint32_t prof = Professeur(u"Martin");
  const uint32_t maths = Matiere(u"MATHS");
  const uint32_t relation = Assouplissement(DiagRepartitionQuinzaine, prof, maths);
  ASSERT_NE(relation, 0u);
  const TypeRelationAssouplissementMatiereRessource lu = Lire(LiensAssouplissements(), relation);
  EXPECT_EQ(lu.OrigineCreation, OCRAMR_Utilisateur);
  EXPECT_EQ(lu.Diagnostic, DiagRepartitionQuinzaine);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(lu.NumeroRessource, prof);
  EXPECT_EQ(lu.NumeroMatiere, maths);
  // The model is written as given, its origin included.
  TypeRelationAssouplissementMatiereRessource modele = lu;
  modele.Diagnostic = DiagVoeuCours;
  modele.OrigineCreation = OCRAMR_Vide;
  uint32_t numero = 0;
  Assouplissements->CreerSurModele(modele, numero);
  EXPECT_EQ(Lire(LiensAssouplissements(), numero).OrigineCreation, OCRAMR_Vide);
  EXPECT_EQ(Lire(LiensAssouplissements(), numero).Diagnostic, DiagVoeuCours);
  // The table refuses a missing subject and the same quadruple again.
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Assouplissement(DiagVoeuRessource, prof, maths + 10));
  EXPECT_ANY_THROW(Assouplissement(DiagRepartitionQuinzaine, prof, maths));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsPetites, AssouplissementVideRefuseEtSuppressionsSansComptage) {
  const uint32_t prof = Professeur(u"Martin");
  const uint32_t maths = Matiere(u"MATHS");
  const uint32_t vide = Assouplissement(DiagAucun, prof, maths);
  const uint32_t a = Assouplissement(DiagVoeuCours, prof, maths);
  const uint32_t b = Assouplissement(DiagVoeuRessource, prof, maths);
  LiensAssouplissements().SetNumeroRelationVide(vide);
  const std::string avant = Etat();
  EXPECT_THROW(Assouplissements->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(MessageDe([&] { Assouplissements->Supprimer(vide); }), cArticleParDefaut);
  EXPECT_THROW(Assouplissements->Supprimer(vide), EResultat);
  EXPECT_EQ(Etat(), avant);

  // Under OOT_AnnulerSiErreur the empty row stops the loop: the row before
  // it is gone, the one after it untried.
  EXPECT_THROW(Assouplissements->SupprimerTableau({a, vide, b}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(LiensAssouplissements().ArticleExiste(a));
  EXPECT_TRUE(LiensAssouplissements().ArticleExiste(vide));
  EXPECT_TRUE(LiensAssouplissements().ArticleExiste(b));
  // Going on, no success is counted.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Assouplissements->SupprimerTableau({vide, b}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{vide}));
  EXPECT_FALSE(LiensAssouplissements().ArticleExiste(b));
}

// ---- medical information of the files

TEST_F(RelationsPetites, MedicalCreationVerifieSesDeuxNumeros) {
  const uint32_t dossier = Dossier(u"Dr Martin");
  const uint32_t info = Info(u"Asthme");
  const std::string avant = Etat();
  uint32_t cree = 5;
  for (const auto& [d, i] : {std::pair{0u, info}, std::pair{dossier, 0u}, std::pair{dossier + 10, info},
                             std::pair{dossier, info + 10}})
    EXPECT_THROW(Medical->Creer(d, i, cree), EExceptionArticleInexistant) << d << " " << i;
  EXPECT_EQ(Etat(), avant);

  const uint32_t lien = LienMedical(dossier, info);
  ASSERT_NE(lien, 0u);
  TypeRelationDossierInfoMedical lu = Lire(LiensMedicaux(), lien);
  EXPECT_EQ(lu.NumeroDossierMedical, dossier);
  EXPECT_EQ(lu.NumeroInfoMedicale, info);
  EXPECT_EQ(lu.DateRappel, 0.0);
  Medical->ModifierDateRappel(lien, 46100.0);
  EXPECT_EQ(Lire(LiensMedicaux(), lien).DateRappel, 46100.0);
  EXPECT_THROW(Medical->ModifierDateRappel(lien + 10, 1.0), EExceptionArticleInexistant);
  // The pair once only, as the table keeps it.
  EXPECT_ANY_THROW(LienMedical(dossier, info));
  lu.Ident = 0;
  lu.NumeroInfoMedicale = Info(u"Kiwi");
  lu.DateRappel = 46200.0;
  uint32_t modele = 0;
  Medical->CreerSurModele(lu, modele);
  EXPECT_EQ(Lire(LiensMedicaux(), modele).DateRappel, 46200.0);
}

TEST_F(RelationsPetites, MedicalCreerTableauContinueApresUneInfoManquante) {
  const uint32_t dossier = Dossier(u"Dr Martin");
  const uint32_t asthme = Info(u"Asthme");
  const uint32_t kiwi = Info(u"Kiwi");
  const uint32_t manquante = kiwi + 10;
  const IPtr<IResultat> resultat = Medical->CreerTableau(dossier, {asthme, manquante, kiwi}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_NE(partiel, nullptr);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la création d'un tableau d'articles");
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{manquante}));
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(),
            MessageDe([&] { throw EExceptionArticleInexistant(Base().XiInfoMedicale(), manquante); }));
  TCardinalDynArray liens;
  LiensMedicaux().NumerosRelationsDeDossierMedical(dossier, liens);
  ASSERT_EQ(liens.Length(), 2);
  std::vector<uint32_t> infos;
  for (const uint32_t lien : liens) infos.push_back(Lire(LiensMedicaux(), lien).NumeroInfoMedicale);
  EXPECT_EQ(infos, (V{asthme, kiwi}));

  // All done: nil, or the partial result with its successes when asked.
  const uint32_t autre = Dossier(u"Dr Petit");
  EXPECT_EQ(Medical->CreerTableau(autre, {asthme}, OOT_ContinuerSiErreur).get(), nullptr);
  const IPtr<IResultatOperationTableau> succes =
      Partiel(Medical->CreerTableau(autre, {kiwi}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(succes, nullptr);
  EXPECT_EQ(succes->NombreReussites(), 1);
  // A missing file is refused before any item.
  const std::string avant = Etat();
  EXPECT_THROW(Medical->CreerTableau(0, {asthme}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsPetites, MedicalSuppressionsComptees) {
  const uint32_t dossier = Dossier(u"Dr Martin");
  const uint32_t a = LienMedical(dossier, Info(u"Asthme"));
  const uint32_t b = LienMedical(dossier, Info(u"Kiwi"));
  EXPECT_THROW(Medical->Supprimer(0), EExceptionArticleInexistant);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Medical->SupprimerTableau({a, 999, b}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (V{999}));
  EXPECT_EQ(LiensMedicaux().NbArticles(), 0);
}

}  // namespace ServicesRelationsPetitesTest
