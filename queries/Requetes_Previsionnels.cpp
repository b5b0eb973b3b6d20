#include "queries/Requetes_Previsionnels.h"

#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CLASSE(TRequetesPrevisionnels, TRequetesXi, nullptr)

const int32_t TRequetesPrevisionnels::CouleursPalette[cNombreCouleursPalette] = {
    0xFFCCFF, 0x99FFFF, 0x99FFCC, 0xFFFFCC, 0xFF99CC, 0xCCCCCC, 0xCC66FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
    0xFF0099, 0x899999, 0x9966CC, 0x99CCFF, 0x33CC99, 0xFF9933, 0x990066, 0x333333, 0xFF00FF, 0x0099FF,
    0x336600, 0xFF0000, 0x330099, 0x0066CC, 0x008080, 0x800000, 0x0000FF, 0x003366, 0x999966, 0x996600};

namespace {

TypeCompositionCoursPrev PrevisionnelsComposition(uint32_t ANombreCours, const TypeDuree& ADuree,
                                                  bool ADedoublement) {
  TypeCompositionCoursPrev composition{};
  composition.NombreCours = ANombreCours;
  composition.DureeCours = ADuree;
  composition.Quinzaine = Boolean(false);
  composition.Dedoublement = Boolean(ADedoublement);
  return composition;
}

}  // namespace

TRequetesPrevisionnels::TRequetesPrevisionnels(
    TXiCoursPrevisionnel* ACoursPrevisionnels, TXiPonderation* APonderations,
    TXiServicePrevisionnel* AServicesPrevisionnels, TXiProfesseurPrevisionnel* AProfesseursPrevisionnels,
    TXiRelationProfesseurPrevisionnel* ARelationsProfesseurPrevisionnel,
    TXiAlignementMatierePrevisionnel* AAlignementsMatierePrevisionnel, TXiClassePrev* AClassesPrev,
    TXiRelationClassePrevMEF* ARelationsClassePrevMEF,
    TXiRelationServicePrevisionnelMatiereMEF* ARelationsServicePrevisionnelMatiereMEF,
    TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiMEF* AMEFs, TXiStructurePRV* AStructuresPRV,
    TXiDiscipline* ADisciplines, TXiProfesseur* AProfesseurs, TXiMatiere* AMatieres,
    TXiStructureClassePrev* AStructuresClassePrev,
    TXiRelationStructureServiceClassePrev* ARelationsStructureServiceClassePrev,
    TXiAlignementPrevisionnel* AAlignementsPrevisionnels, TXiRelationStructureMatiereMEF* ARelationsStructureMatiereMEF,
    TParametresGrille* AParametresGrille)
    : FCoursPrevisionnels(ACoursPrevisionnels),
      FPonderations(APonderations),
      FServicesPrevisionnels(AServicesPrevisionnels),
      FProfesseursPrevisionnels(AProfesseursPrevisionnels),
      FRelationsProfesseurPrevisionnel(ARelationsProfesseurPrevisionnel),
      FAlignementsMatierePrevisionnel(AAlignementsMatierePrevisionnel),
      FClassesPrev(AClassesPrev),
      FRelationsClassePrevMEF(ARelationsClassePrevMEF),
      FRelationsServicePrevisionnelMatiereMEF(ARelationsServicePrevisionnelMatiereMEF),
      FRelationsMatiereMEF(ARelationsMatiereMEF),
      FMEFs(AMEFs),
      FStructuresPRV(AStructuresPRV),
      FDisciplines(ADisciplines),
      FProfesseurs(AProfesseurs),
      FMatieres(AMatieres),
      FStructuresClassePrev(AStructuresClassePrev),
      FRelationsStructureServiceClassePrev(ARelationsStructureServiceClassePrev),
      FAlignementsPrevisionnels(AAlignementsPrevisionnels),
      FRelationsStructureMatiereMEF(ARelationsStructureMatiereMEF),
      FParametresGrille(AParametresGrille) {}

TypeDuree TRequetesPrevisionnels::DureeDeGenre(const TypeServicePrevisionnel& AService,
                                               TypeGenreDureePrev AGenreDuree) {
  switch (AGenreDuree) {
    case gdpDedoublee:
      return AService.DureeDedoublee;
    case gdpReduite:
      return AService.DureeReduite;
    default:
      return AService.DureeClasse;
  }
}

// ------------------------------------------------ durations of forecast courses

void TRequetesPrevisionnels::DureeDeCompositions(const TypeCoursPrevisionnel& ACours, bool APonderee,
                                                 TypeDuree& ADuree) const {
  ADuree = TypeDuree{};
  for (int32_t i = 0; i < ACours.ListeCompositions.Count(); ++i) {
    const TypeCompositionCoursPrev composition = ACours.ListeCompositions.Element(i);
    if (composition.NombreCours == 0) continue;
    TypeDuree duree = composition.DureeCours * static_cast<double>(composition.NombreCours);
    if (composition.Quinzaine) duree = duree * 0.5;
    if (composition.Dedoublement) duree = duree * 2.0;
    ADuree += duree;
  }
  if (!APonderee) return;
  const TypePonderation* ponderation =
      RecordSiExiste(*FPonderations, FCoursPrevisionnels->NumeroPonderationDeCours(ACours));
  if (ponderation != nullptr) ADuree = ADuree * TXiPonderation::ValeurDePonderation(*ponderation);
}

void TRequetesPrevisionnels::DureeCoursPrevisionnel(uint32_t ANumeroCours, bool APonderee, TypeDuree& ADuree) const {
  ADuree = TypeDuree{};
  const TypeCoursPrevisionnel* cours = RecordSiExiste(*FCoursPrevisionnels, ANumeroCours);
  if (cours != nullptr) DureeDeCompositions(*cours, APonderee, ADuree);
}

void TRequetesPrevisionnels::CompositionsDeDuree(const TypeDuree& ADuree, bool ADedoublement,
                                                 TypeListeCompositionCoursPrev& ACompositions) const {
  ACompositions.Vider();
  if (!(ADuree > 0.0)) return;
  const TypeDuree g = FParametresGrille->GetDureeSequence();
  // Without a sequence duration no multiple of it can be formed: the whole
  // duration is one course.
  if (!(g > 0.0) || ADuree < g * 2.0) {
    ACompositions.Ajouter(PrevisionnelsComposition(1, ADuree, ADedoublement));
    return;
  }
  TypeDuree reste;
  if (ADuree < g * 3.0) {
    ACompositions.Ajouter(PrevisionnelsComposition(1, g, ADedoublement));
    reste = ADuree - g;
  } else if (ADuree < g * 4.0) {
    ACompositions.Ajouter(PrevisionnelsComposition(2, g, ADedoublement));
    reste = ADuree - g * 2.0;
  } else if (ADuree < g * 5.0) {
    ACompositions.Ajouter(PrevisionnelsComposition(3, g, ADedoublement));
    reste = ADuree - g * 3.0;
  } else if (ADuree < g * 6.0) {
    ACompositions.Ajouter(PrevisionnelsComposition(2, g, ADedoublement));
    ACompositions.Ajouter(PrevisionnelsComposition(1, g * 2.0, ADedoublement));
    reste = ADuree - g * 4.0;
  } else if (ADuree < g * 7.0) {
    ACompositions.Ajouter(PrevisionnelsComposition(3, g, ADedoublement));
    ACompositions.Ajouter(PrevisionnelsComposition(1, g * 2.0, ADedoublement));
    reste = ADuree - g * 5.0;
  } else if (ADuree < g * 8.0) {
    ACompositions.Ajouter(PrevisionnelsComposition(2, g, ADedoublement));
    ACompositions.Ajouter(PrevisionnelsComposition(2, g * 2.0, ADedoublement));
    reste = ADuree - g * 6.0;
  } else {
    const TypeDuree troisSequences = g * 3.0;
    const int32_t nombre = TypeDuree::DivisionEntiere(ADuree, troisSequences);
    ACompositions.Ajouter(PrevisionnelsComposition(static_cast<uint32_t>(nombre), troisSequences, ADedoublement));
    reste = ADuree - troisSequences * static_cast<double>(nombre);
    if (reste > 0.0) ACompositions.Ajouter(PrevisionnelsComposition(1, reste, ADedoublement));
    return;
  }
  if (!(reste > 0.0)) return;
  if (reste == g) {
    TypeCompositionCoursPrev premiere = ACompositions.Element(0);
    ++premiere.NombreCours;
    ACompositions.SetElement(0, premiere);
  } else {
    ACompositions.Ajouter(PrevisionnelsComposition(1, reste, ADedoublement));
  }
}

// ------------------------------------- courses, teachers, levels, disciplines

uint32_t TRequetesPrevisionnels::CoursPrevisionnelDAlignementMatiere(uint32_t ANumeroAlignementMatiere) const {
  const TypeAlignementMatierePrevisionnel* alignementMatiere =
      RecordSiExiste(*FAlignementsMatierePrevisionnel, ANumeroAlignementMatiere);
  if (alignementMatiere == nullptr || alignementMatiere->NumeroAlignementPrev == 0) return 0;
  return FCoursPrevisionnels->NumeroCoursPrevisionnelDAlignement(alignementMatiere->NumeroAlignementPrev);
}

uint32_t TRequetesPrevisionnels::CoursPrevisionnelDeProfesseurPrevisionnel(
    uint32_t ANumeroProfesseurPrevisionnel) const {
  const uint32_t alignementMatiere = FProfesseursPrevisionnels->NumeroAlignementMatiereDe(ANumeroProfesseurPrevisionnel);
  return alignementMatiere != 0 ? CoursPrevisionnelDAlignementMatiere(alignementMatiere) : 0;
}

uint32_t TRequetesPrevisionnels::CoursPrevisionnelDuService(uint32_t ANumeroServicePrev) const {
  const TypeServicePrevisionnel* service = RecordSiExiste(*FServicesPrevisionnels, ANumeroServicePrev);
  if (service == nullptr) return 0;
  if (service->NumeroAlignementMatiere != 0) return CoursPrevisionnelDAlignementMatiere(service->NumeroAlignementMatiere);
  return FCoursPrevisionnels->NumeroCoursPrevisionnel(ANumeroServicePrev, 0);
}

void TRequetesPrevisionnels::ProfesseursPrevisionnelsDeCours(uint32_t ANumeroCours,
                                                             TypeEnsembleCardinal& AProfesseurs) const {
  AProfesseurs.Vider();
  const TypeCoursPrevisionnel* cours = RecordSiExiste(*FCoursPrevisionnels, ANumeroCours);
  if (cours == nullptr || cours->NumeroAlignementPrev == 0) return;
  const TypeListeCardinal alignementsMatiere =
      FAlignementsMatierePrevisionnel->NumerosAlignementsMatiereDAlignement(cours->NumeroAlignementPrev);
  for (int32_t i = 0; i < alignementsMatiere.Count(); ++i) {
    const TypeListeCardinal professeurs =
        FProfesseursPrevisionnels->NumerosProfesseursDAlignementMatiere(alignementsMatiere.Element(i));
    AProfesseurs.AjouterTableau(professeurs.VersTableau());
  }
}

uint32_t TRequetesPrevisionnels::DisciplineDeProfesseurOuDAlignement(uint32_t ANumeroProfesseur,
                                                                     uint32_t ANumeroAlignementMatiere) const {
  uint32_t discipline = 0;
  const TypeProfesseur* professeur = RecordSiExiste(*FProfesseurs, ANumeroProfesseur);
  if (professeur != nullptr) {
    discipline = professeur->NumeroDiscipline;
  } else if (FAlignementsMatierePrevisionnel->ArticleExiste(ANumeroAlignementMatiere)) {
    const TypeListeCardinal services =
        FServicesPrevisionnels->NumerosServicesDAlignementMatiere(ANumeroAlignementMatiere);
    bool trouvee = false;
    for (int32_t i = 0; i < services.Count(); ++i) {
      const TypeMatiere* matiere =
          RecordSiExiste(*FMatieres, RecordDe(*FServicesPrevisionnels, services.Element(i)).NumeroMatiere);
      if (matiere == nullptr) continue;
      if (!trouvee) {
        discipline = matiere->NumeroDiscipline;
        trouvee = true;
      } else if (matiere->NumeroDiscipline != discipline) {
        discipline = 0;
        break;
      }
    }
  }
  return FDisciplines->ArticleExiste(discipline) ? discipline : 0;
}

void TRequetesPrevisionnels::ClassesPrevDAlignementMatiere(uint32_t ANumeroAlignementMatiere,
                                                           TypeListeCardinal& AClassesPrev) const {
  AClassesPrev.Vider();
  if (ANumeroAlignementMatiere == 0) return;
  const TypeListeCardinal services =
      FServicesPrevisionnels->NumerosServicesDAlignementMatiere(ANumeroAlignementMatiere);
  for (int32_t i = 0; i < services.Count(); ++i) {
    const uint32_t classe = RecordDe(*FServicesPrevisionnels, services.Element(i)).NumeroClassePrev;
    if (!AClassesPrev.Contient(classe)) AClassesPrev.Ajouter(classe);
  }
}

void TRequetesPrevisionnels::ClassesPrevDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel,
                                                                 TypeEnsembleCardinal& AClassesPrev) const {
  AClassesPrev.Vider();
  const TypeProfesseurPrevisionnel* entree = RecordSiExiste(*FProfesseursPrevisionnels, ANumeroProfesseurPrevisionnel);
  if (entree == nullptr) return;
  TypeListeCardinal classes;
  if (entree->NumeroAlignementMatiere != 0) {
    ClassesPrevDAlignementMatiere(entree->NumeroAlignementMatiere, classes);
    AClassesPrev.AjouterTableau(classes.VersTableau());
    return;
  }
  // The descendants come once each, whatever the depth (the table stops on a
  // cycle).
  for (const uint32_t descendant : FRelationsProfesseurPrevisionnel->NumerosDescendants(ANumeroProfesseurPrevisionnel)) {
    ClassesPrevDAlignementMatiere(FProfesseursPrevisionnels->NumeroAlignementMatiereDe(descendant), classes);
    AClassesPrev.AjouterTableau(classes.VersTableau());
  }
}

void TRequetesPrevisionnels::NiveauxDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel,
                                                             TypeEnsembleCardinal& ANiveaux) const {
  ANiveaux.Vider();
  TypeEnsembleCardinal classes;
  ClassesPrevDeProfesseurPrevisionnel(ANumeroProfesseurPrevisionnel, classes);
  for (int32_t i = 0; i < classes.Count(); ++i) {
    const TypeClassePrev* classe = RecordSiExiste(*FClassesPrev, classes.Element(i));
    if (classe != nullptr && classe->NumeroNiveau != 0) ANiveaux.Ajouter(classe->NumeroNiveau);
  }
}

bool TRequetesPrevisionnels::ProfesseurSouhaiteAuNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau) const {
  if (ANumeroProfesseur == 0) return false;
  const TypeListeCardinal entrees =
      FRelationsProfesseurPrevisionnel->NumerosPrevisionnelsDeProfesseurSouhaite(ANumeroProfesseur, true);
  for (int32_t i = 0; i < entrees.Count(); ++i) {
    const uint32_t entree = entrees.Element(i);
    if (FProfesseursPrevisionnels->NumeroAlignementMatiereDe(entree) == 0) continue;
    TypeEnsembleCardinal niveaux;
    NiveauxDeProfesseurPrevisionnel(entree, niveaux);
    if (niveaux.Contient(ANumeroNiveau)) return true;
  }
  return false;
}

uint32_t TRequetesPrevisionnels::NiveauDuServicePrevisionnel(uint32_t ANumeroAlignementPrev) const {
  const TypeEnsembleCardinal services = FServicesPrevisionnels->NumerosServicesDAlignement(ANumeroAlignementPrev);
  if (services.Count() == 0) return 0;
  bool trouve = false;
  uint32_t niveau = 0;
  for (int32_t i = 0; i < services.Count(); ++i) {
    const TypeServicePrevisionnel* service = RecordSiExiste(*FServicesPrevisionnels, services.Element(i));
    if (service == nullptr) continue;
    const TypeClassePrev* classe = RecordSiExiste(*FClassesPrev, service->NumeroClassePrev);
    if (classe == nullptr) continue;
    if (!trouve) {
      niveau = classe->NumeroNiveau;
      trouve = true;
    } else if (classe->NumeroNiveau != niveau) {
      return 0;
    }
  }
  return trouve ? niveau : 0xFFFFFFFFu;
}

uint32_t TRequetesPrevisionnels::MatiereCommuneDesAlignements(const TypeListeCardinal& AAlignements,
                                                              int32_t ADernier) const {
  const uint32_t reservee = FMatieres->GetNumeroMatiereVide();
  bool trouvee = false;
  uint32_t matiere = 0;
  for (int32_t i = 0; i <= ADernier && i < AAlignements.Count(); ++i) {
    const TypeAlignementPrevisionnel* alignement = RecordSiExiste(*FAlignementsPrevisionnels, AAlignements.Element(i));
    if (alignement == nullptr) continue;
    if (!trouvee) {
      matiere = alignement->NumeroMatiere;
      trouvee = true;
    } else if (alignement->NumeroMatiere != matiere) {
      return reservee;
    }
  }
  return trouvee ? matiere : reservee;
}

int32_t TRequetesPrevisionnels::CouleurLibrePourNiveau(uint32_t ANumeroNiveau) const {
  int32_t comptes[cNombreCouleursPalette] = {};
  TDynArray<uint32_t> alignements;
  FAlignementsPrevisionnels->GetNumerosParIdent(alignements);
  for (const uint32_t numero : alignements) {
    const int32_t couleur = RecordDe(*FAlignementsPrevisionnels, numero).Couleur;
    int32_t rang = 0;
    while (rang < cNombreCouleursPalette && CouleursPalette[rang] != couleur) ++rang;
    if (rang == cNombreCouleursPalette) continue;
    if (NiveauDuServicePrevisionnel(numero) == ANumeroNiveau) ++comptes[rang];
  }
  int32_t meilleur = 0;
  for (int32_t rang = 1; rang < cNombreCouleursPalette; ++rang)
    if (comptes[rang] < comptes[meilleur]) meilleur = rang;
  return CouleursPalette[meilleur];
}

// ------------------------------------------------------ head-counts and MEF

uint32_t TRequetesPrevisionnels::EffectifDesMEFDuService(uint32_t ANumeroServicePrev) const {
  const TypeServicePrevisionnel* service = RecordSiExiste(*FServicesPrevisionnels, ANumeroServicePrev);
  if (service == nullptr) return 0;
  const TypeListeCardinal relations =
      FRelationsServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeService(ANumeroServicePrev);
  TypeListeCardinal mefs;
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, relations.Element(i));
    if (relation == nullptr) return 0;
    const TypeMEF* mef = RecordSiExiste(*FMEFs, relation->NumeroMEF);
    if (mef == nullptr || mef->EffectifMEF != relation->Effectif) return 0;
    if (!mefs.Contient(relation->NumeroMEF)) mefs.Ajouter(relation->NumeroMEF);
  }
  uint32_t effectif = 0;
  for (int32_t i = 0; i < mefs.Count(); ++i)
    effectif += FRelationsClassePrevMEF->EffectifDeRelation(service->NumeroClassePrev, mefs.Element(i));
  return effectif;
}

bool TRequetesPrevisionnels::EffectifServiceConformeAuxMEF(uint32_t ANumeroServicePrev) const {
  const TypeServicePrevisionnel* service = RecordSiExiste(*FServicesPrevisionnels, ANumeroServicePrev);
  if (service == nullptr) return false;
  // No top service (a missing father on the way, or a loop): compared with 0.
  const uint32_t racine = FServicesPrevisionnels->NumeroServiceRacine(ANumeroServicePrev);
  return service->Effectif == (racine != 0 ? EffectifDesMEFDuService(racine) : 0);
}

void TRequetesPrevisionnels::ServicesConformesAuxMEFDeClassePrev(uint32_t ANumeroClassePrev,
                                                                 TypeEnsembleCardinal& AServices) const {
  AServices.Vider();
  const TypeListeCardinal services = FServicesPrevisionnels->NumerosServicesDeClassePrev(ANumeroClassePrev);
  for (int32_t i = 0; i < services.Count(); ++i)
    if (EffectifServiceConformeAuxMEF(services.Element(i))) AServices.Ajouter(services.Element(i));
}

void TRequetesPrevisionnels::ServicesPeresAEffectifDeClassePrev(uint32_t ANumeroClassePrev,
                                                                TypeEnsembleCardinal& AServices) const {
  AServices.Vider();
  const uint32_t effectifClasse = FRelationsClassePrevMEF->EffectifDeClassePrev(ANumeroClassePrev);
  const TypeListeCardinal services = FServicesPrevisionnels->NumerosServicesDeClassePrev(ANumeroClassePrev);
  for (int32_t i = 0; i < services.Count(); ++i) {
    const TypeServicePrevisionnel& service = RecordDe(*FServicesPrevisionnels, services.Element(i));
    if (service.EstPere && service.Effectif == effectifClasse) AServices.Ajouter(services.Element(i));
  }
}

bool TRequetesPrevisionnels::StructurePRVDeRelationMatiereMEF(uint32_t ANumeroRelation, TypeGenreDureePrev AGenreDuree,
                                                              uint32_t& AStructure) const {
  AStructure = 0;
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelation);
  if (relation == nullptr) return false;
  const TypeMEF* mef = RecordSiExiste(*FMEFs, relation->NumeroMEF);
  if (mef == nullptr) return false;
  const TypeRelationMatiereMEF* mere = RecordSiExiste(*FRelationsMatiereMEF, relation->NumeroRelationMere);
  TypeStructurePRV cle{};
  cle.NumeroNiveau = mef->NumeroNiveau;
  cle.NumeroMatiere = mere != nullptr ? mere->NumeroMatiere : relation->NumeroMatiere;
  cle.NumeroSousMatiere = relation->NumeroMatiere;
  cle.NumeroDiscipline = relation->NumeroDiscipline;
  cle.NumeroPonderation = relation->NumeroPonderation;
  cle.Modalite = relation->ModaliteDElection;
  cle.GenreDuree = AGenreDuree;
  switch (AGenreDuree) {
    case gdpDedoublee:
      cle.DureeMEF = relation->DureeDedoubleeEtablissement;
      break;
    case gdpReduite:
      cle.DureeMEF = relation->DureeReduiteEtablissement;
      break;
    default:
      cle.DureeMEF = relation->DureeClasseEtablissement;
      break;
  }
  AStructure = FStructuresPRV->FIndexCle->NumeroPremierEgal(cle, 8);
  return AStructure != 0;
}

bool TRequetesPrevisionnels::StructureAMEFDuNiveau(uint32_t ANumeroStructurePRV) const {
  const TypeStructurePRV* structure = RecordSiExiste(*FStructuresPRV, ANumeroStructurePRV);
  if (structure == nullptr) return false;
  const TypeListeCardinal mefs = FRelationsMatiereMEF->NumerosMEFDeMatiere(structure->NumeroMatiere);
  for (int32_t i = 0; i < mefs.Count(); ++i) {
    const TypeMEF* mef = RecordSiExiste(*FMEFs, mefs.Element(i));
    if (mef != nullptr && mef->NumeroNiveau == structure->NumeroNiveau) return true;
  }
  return false;
}

// ----------------------------------------------- grouping of class structures

bool TRequetesPrevisionnels::ServicesRegroupables(const TypeListeCardinal& AServices, int32_t ADernier,
                                                  TypeGenreDureePrev AGenreDuree) const {
  if (ADernier < 0 || AServices.Count() == 0) return false;
  const TypeServicePrevisionnel* premier = RecordSiExiste(*FServicesPrevisionnels, AServices.Element(0));
  if (premier == nullptr) return false;
  const TypeClassePrev* classePremier = RecordSiExiste(*FClassesPrev, premier->NumeroClassePrev);
  if (classePremier == nullptr) return false;
  const TypeDuree dureePremier = DureeDeGenre(*premier, AGenreDuree);
  for (int32_t i = 1; i <= ADernier && i < AServices.Count(); ++i) {
    const TypeServicePrevisionnel* service = RecordSiExiste(*FServicesPrevisionnels, AServices.Element(i));
    if (service == nullptr) return false;
    const TypeClassePrev* classe = RecordSiExiste(*FClassesPrev, service->NumeroClassePrev);
    if (classe == nullptr) return false;
    if (!(DureeDeGenre(*service, AGenreDuree) == dureePremier) || service->NumeroMatiere != premier->NumeroMatiere ||
        service->ModaliteDElection != premier->ModaliteDElection ||
        service->NumeroPonderation != premier->NumeroPonderation || classe->NumeroNiveau != classePremier->NumeroNiveau)
      return false;
  }
  return true;
}

bool TRequetesPrevisionnels::StructuresClassePrevRegroupables(uint32_t ANumeroStructureA,
                                                              uint32_t ANumeroStructureB) const {
  const TypeStructureClassePrev* a = RecordSiExiste(*FStructuresClassePrev, ANumeroStructureA);
  const TypeStructureClassePrev* b = RecordSiExiste(*FStructuresClassePrev, ANumeroStructureB);
  if (a == nullptr || b == nullptr || a->NumeroDiscipline != b->NumeroDiscipline || a->GenreDuree != b->GenreDuree)
    return false;
  TypeListeCardinal services = FRelationsStructureServiceClassePrev->NumerosServicesDeStructure(ANumeroStructureA);
  const TypeListeCardinal servicesB = FRelationsStructureServiceClassePrev->NumerosServicesDeStructure(ANumeroStructureB);
  for (int32_t i = 0; i < servicesB.Count(); ++i)
    if (!services.Contient(servicesB.Element(i))) services.Ajouter(servicesB.Element(i));
  return ServicesRegroupables(services, services.Count() - 1, a->GenreDuree);
}

bool TRequetesPrevisionnels::StructuresRegroupables(const TypeListeCardinal& AStructures, int32_t ADernier) const {
  const int32_t dernier = ADernier < AStructures.Count() ? ADernier : AStructures.Count() - 1;
  if (dernier < 1) return false;
  for (int32_t i = 1; i <= dernier; ++i)
    if (!StructuresClassePrevRegroupables(AStructures.Element(0), AStructures.Element(i))) return false;
  return true;
}

bool TRequetesPrevisionnels::StructureAPlusieursServices(uint32_t ANumeroStructure) const {
  return FRelationsStructureServiceClassePrev->NumerosServicesDeStructure(ANumeroStructure).Count() > 1;
}
