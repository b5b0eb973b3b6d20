#include "queries/tests/VisuEssai.h"

#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"

TVisuEssai::TVisuEssai() : Base(NouvelleBaseXiTrvEssai()) {
  TBaseXiTrvEssai& b = *Base;
  Coordonnees = std::make_unique<TRequetesCoordonnees>(b.XiCoordonnees(), b.XiVille(), b.XiPays(), b.XiDepartement());
  VisuCivilite = std::make_unique<TRequetesVisuCivilite>(b.XiCivilite());
  VisuPays = std::make_unique<TRequetesVisuPays>(b.XiPays());
  VisuVille = std::make_unique<TRequetesVisuVille>(b.XiVille(), b.XiDepartement());
  VisuCoordonnees = std::make_unique<TRequetesVisuCoordonnees>(Coordonnees.get(), VisuPays.get(), VisuVille.get());
  VisuInspecteurs = std::make_unique<TRequetesVisuInspecteurPedagogique>(b.XiInspecteurPedagogique(),
                                                                         VisuCivilite.get(), VisuCoordonnees.get());
  VisuPersonnels = std::make_unique<TRequetesVisuPersonnel>(
      b.XiAutorisationPersonnel(), b.XiClasse(), b.XiFonctionPersonnel(), b.XiNiveau(), b.XiPersonnel(),
      b.XiRelationPersonnelRessource(), VisuCivilite.get(), VisuCoordonnees.get());
  // The teaching-team queries are not consulted by the texts tested here.
  VisuProfesseurs = std::make_unique<TRequetesVisuProfesseur>(
      b.XiProfesseur(), b.XiDiscipline(), b.XiGrade(), b.XiMatiere(), b.XiModaliteService(), b.XiModaliteAffectation(),
      nullptr, VisuCoordonnees.get(), VisuCivilite.get(), VisuInspecteurs.get(), VisuVille.get());
  VisuResponsables =
      std::make_unique<TRequetesVisuResponsable>(b.XiResponsable(), VisuCivilite.get(), VisuCoordonnees.get());
  VisuDomaines = std::make_unique<TRequetesVisuDomaineProfessionnel>(b.XiDomaineProfessionnel());
  VisuMetiers = std::make_unique<TRequetesVisuMetier>(b.XiMetier());
  VisuSiegesSociaux =
      std::make_unique<TRequetesVisuSiegeSocial>(b.XiSiegeSocial(), b.XiCompagnieAssurance(), VisuCoordonnees.get());
  VisuEntreprises = std::make_unique<TRequetesVisuEntreprise>(
      b.XiEntreprise(), b.XiRelationEntrepriseMetier(), b.XiCompagnieAssurance(), VisuCivilite.get(),
      VisuCoordonnees.get(), VisuDomaines.get(), VisuMetiers.get(), VisuSiegesSociaux.get());
}

// The queries go before those they refer to, and before the base.
TVisuEssai::~TVisuEssai() {
  VisuEntreprises.reset();
  VisuSiegesSociaux.reset();
  VisuMetiers.reset();
  VisuDomaines.reset();
  VisuResponsables.reset();
  VisuProfesseurs.reset();
  VisuPersonnels.reset();
  VisuInspecteurs.reset();
  VisuCoordonnees.reset();
  VisuVille.reset();
  VisuPays.reset();
  VisuCivilite.reset();
  Coordonnees.reset();
}

uint32_t TVisuEssai::Civilite(const char16_t* ANom) {
  return CreerLigneAvec(*Base->XiCivilite(), &TypeCivilite::Nom, Chaine(ANom));
}

uint32_t TVisuEssai::Departement(const char16_t* ACode) {
  return CreerLigneAvec(*Base->XiDepartement(), &TypeDepartement::Code, Chaine(ACode));
}

uint32_t TVisuEssai::Ville(const char16_t* ALibelle, uint32_t ADepartement) {
  TypeVille ville{};
  ville.Libelle = ALibelle;
  ville.NumeroDepartement = ADepartement;
  return CreerLigne(*Base->XiVille(), ville);
}

uint32_t TVisuEssai::Pays(const char16_t* ANom) {
  return CreerLigneAvec(*Base->XiPays(), &TypePays::Nom, Chaine(ANom));
}

uint32_t TVisuEssai::Adresse(const char16_t* AAdresse1, const char16_t* ACodePostal, uint32_t AVille, uint32_t APays) {
  TypeCoordonnees coordonnees{};
  coordonnees.Adresse1 = AAdresse1;
  coordonnees.Adresse2 = u"Bâtiment B";
  coordonnees.CodePostal = ACodePostal;
  coordonnees.NumeroVille = AVille;
  coordonnees.NumeroPays = APays;
  return CreerLigne(*Base->XiCoordonnees(), coordonnees);
}
