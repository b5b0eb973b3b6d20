#include "services/tests/CoursDirectEssai.h"

#include "base/BaseXiTrv.h"
#include "link/MessagesAvecDelai.h"
#include "link/ServicesBase.h"
#include "platform/Conversions.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_PlacementCours.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/tests/LignesEssai.h"
#include "services/timetable/ImplServiceVlm_Cours_Direct.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"

void TCoursDirectEssai::SetUp() {
  DeclarerServicesInterfaces();
  MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
  // The registry makes the product's course rules with the other services.
  ServicesLocauxExistants::Creer(B.Liste(), &B.Base(), B.NetBase());
  for (const TDescriptionService* description : {&DescriptionServicePlacementCours, &DescriptionServiceRessourceCoursDirect})
    D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
      const std::string nom =
          VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
      const auto action = FActions.find(nom);
      if (action != FActions.end()) action->second(AArguments);
    });
  Service = ServicesInvocables::Service<IServiceCoursDirect>(B.Liste());
  Impl = dynamic_cast<TServiceCoursDirect*>(Service.get());
  ASSERT_NE(Impl, nullptr);
  API = ServicesInvocables::Service<IServiceCours>(B.Liste());
  Matiere = LignesEssai::LigneBrute(*Base().XiMatiere(), TypeMatiere{});
  // The built-in rows every course's defaults name.
  Base().XiPonderation()->SetNumeroPonderationParDefaut(
      LignesEssai::LigneBrute(*Base().XiPonderation(), TypePonderation{}));
  TypeAlternance vide{};
  vide.OrigineCreation = OCA_Vide;
  Base().XiAlternance()->SetNumeroAlternancePredefinie(OCA_Vide,
                                                       LignesEssai::LigneBrute(*Base().XiAlternance(), vide));
  Base().XiModalite()->SetNumeroModaliteCG(LignesEssai::LigneBrute(*Base().XiModalite(), TypeModalite{}));
}

void TCoursDirectEssai::TearDown() {
  API.reset();
  Service.reset();
}

void TCoursDirectEssai::Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

uint32_t TCoursDirectEssai::CreerCours(const std::function<void(TypeCours&)>& ARemplir) {
  TypeCours cours;
  Base().XiCours()->InitialiserArticle(cours);
  cours.Place = Base().ParametresGrille()->GetPlacesParSemaine();
  cours.Etat = TypeEtatCours::APoser;
  if (ARemplir) ARemplir(cours);
  if (cours.NumeroMatiere == 0) cours.NumeroMatiere = Matiere;
  if (cours.DomainePotentiel == DomaineVide) cours.DomainePotentiel = DomaineComplet;
  return Impl->DoCreerCours(cours, false);
}

uint32_t TCoursDirectEssai::CreerRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                         const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource relation;
  Base().XiRelationCoursRessource()->InitialiserArticle(relation);
  relation.NumeroCours = ACours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DomaineRelation = ADomaine == DomaineVide ? DomaineComplet : ADomaine;
  return Impl->DoCreerRelationCoursRessource(relation);
}

TypeCours TCoursDirectEssai::LireCours(uint32_t ACours) const {
  TypeCours cours;
  Base().XiCours()->LireArticle(ACours, cours);
  return cours;
}

std::vector<TypeRelationCoursRessource> TCoursDirectEssai::RelationsDeCours(uint32_t ACours) const {
  std::vector<TypeRelationCoursRessource> relations;
  const TypeListeCardinal numeros = Base().XiRelationCoursRessource()->NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationCoursRessource relation;
    Base().XiRelationCoursRessource()->LireArticle(numeros.Element(i), relation);
    relations.push_back(relation);
  }
  return relations;
}

std::vector<uint32_t> TCoursDirectEssai::NumerosCours() const {
  TDynArray<uint32_t> numeros;
  Base().XiCours()->GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

TypeDomaine TCoursDirectEssai::Plage(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}
