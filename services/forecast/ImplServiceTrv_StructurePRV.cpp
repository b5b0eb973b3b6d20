#include "services/forecast/ImplServiceTrv_StructurePRV.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CADRE_SERVICE(TServiceStructurePRV, IServiceStructurePRV, DescriptionServiceStructurePRV,
                         cMasqueClientsTrvEtVlm)

namespace {

// The duration of the asked kind when the relation gives it one, else none
// and the whole-class kind: only the asked kind's duration is looked at.
void DureeEtGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenreDemande, TypeDuree& ADuree,
                  TypeGenreDureePrev& AGenre) {
  const TypeDuree* duree = nullptr;
  switch (AGenreDemande) {
    case gdpDedoublee: duree = &ARelation.DureeDedoubleeEtablissement; break;
    case gdpClasse: duree = &ARelation.DureeClasseEtablissement; break;
    case gdpReduite: duree = &ARelation.DureeReduiteEtablissement; break;
  }
  if (duree != nullptr && TypeDuree::EstSuperieureAReel(*duree, 0)) {
    ADuree = *duree;
    AGenre = AGenreDemande;
  } else {
    ADuree = TypeDuree{};
    AGenre = gdpClasse;
  }
}

}  // namespace

TXiStructurePRV& TServiceStructurePRV::Xi() const { return *BaseTrv().XiStructurePRV(); }

void TServiceStructurePRV::CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AStructurePRV);
}

void TServiceStructurePRV::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere,
                                 uint32_t ANumeroDiscipline, uint32_t ANumeroPonderation, const TypeDuree& ADureeMEF,
                                 TypeGenreDureePrev AGenreDuree, TypeModaliteDElection AModalite,
                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeStructurePRV& AStructure) {
    AStructure.NumeroNiveau = ANumeroNiveau;
    AStructure.NumeroMatiere = ANumeroMatiere;
    AStructure.NumeroSousMatiere = ANumeroSousMatiere;
    AStructure.NumeroDiscipline = ANumeroDiscipline;
    AStructure.NumeroPonderation = ANumeroPonderation;
    AStructure.DureeMEF = ADureeMEF;
    AStructure.GenreDuree = AGenreDuree;
    AStructure.Modalite = AModalite;
  });
}

void TServiceStructurePRV::CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TBaseXiTrv& base = BaseTrv();
  TXiRelationMatiereMEF& relations = *base.XiRelationMatiereMEF();
  relations.VerifierArticleExiste(ANumeroRelationMatiereMEF, false);
  TypeRelationMatiereMEF relation;
  relations.LireArticle(ANumeroRelationMatiereMEF, relation);
  TypeMEF mef;
  if (!base.XiMEF()->TryLireArticle(relation.NumeroMEF, mef) || mef.NumeroNiveau == 0) return;
  // The relation's subject is the sub-subject; the subject is its mother's,
  // or its own again when it has none.
  const uint32_t sousMatiere = relation.NumeroMatiere;
  uint32_t matiere = relation.NumeroMatiere;
  TypeRelationMatiereMEF mere;
  if (relation.NumeroRelationMere != 0 && relations.TryLireArticle(relation.NumeroRelationMere, mere))
    matiere = mere.NumeroMatiere;
  TypeDuree duree;
  TypeGenreDureePrev genre = gdpClasse;
  DureeEtGenre(relation, AGenreDuree, duree, genre);
  Creer(mef.NumeroNiveau, matiere, sousMatiere, relation.NumeroDiscipline, relation.NumeroPonderation, duree, genre,
        relation.ModaliteDElection, ANumeroCree);
}

void TServiceStructurePRV::ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) {
  BaseTrv().XiNiveau()->VerifierArticleExiste(ANumeroNiveau, true);
  ModificationChampSansControle(Xi(), ANumeroStructurePRV, &TypeStructurePRV::NumeroNiveau, ANumeroNiveau);
}

void TServiceStructurePRV::ModifierSousMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroSousMatiere) {
  TXiMatiere& matieres = *BaseTrv().XiMatiere();
  if (ANumeroSousMatiere != cSousMatiereManquante) {
    matieres.VerifierArticleExiste(ANumeroSousMatiere, false);
    ModificationChampSansControle(Xi(), ANumeroStructurePRV, &TypeStructurePRV::NumeroSousMatiere, ANumeroSousMatiere);
    return;
  }
  // The marker stands for the structure's own subject, the pair a structure
  // made from a relation without a mother holds: the check is made on that
  // subject, which the row must be read to know.
  ModificationSansControle(Xi(), ANumeroStructurePRV, [&](TypeStructurePRV& AStructure) {
    matieres.VerifierArticleExiste(AStructure.NumeroMatiere, false);
    AStructure.NumeroSousMatiere = AStructure.NumeroMatiere;
  });
}

void TServiceStructurePRV::ModifierPonderation(uint32_t ANumeroStructurePRV, uint32_t ANumeroPonderation) {
  BaseTrv().XiPonderation()->VerifierArticleExiste(ANumeroPonderation, false);
  ModificationChampSansControle(Xi(), ANumeroStructurePRV, &TypeStructurePRV::NumeroPonderation, ANumeroPonderation);
}

void TServiceStructurePRV::ModifierNombre(uint32_t ANumeroStructurePRV, uint32_t TypeStructurePRV::*AChamp,
                                          uint32_t ANombre, bool AActualiserRelationsDiscipline) {
  TypeStructurePRV structure;
  Xi().LireArticle(ANumeroStructurePRV, structure);
  structure.*AChamp = ANombre;
  DansTransaction([&] {
    Ecriture(Xi(), ANumeroStructurePRV, structure);
    // A count whose relations are only partly brought to it would leave
    // the structure out of step with them: the whole change is undone.
    if (AActualiserRelationsDiscipline && !ActualiserRelationsDiscipline(ANumeroStructurePRV))
      LeverResultatModificationImpossible(&Xi());
  });
}

void TServiceStructurePRV::ModifierNombreClasses(uint32_t ANumeroStructurePRV, uint32_t ANombreClasses,
                                                 bool AActualiserRelationsDiscipline) {
  ModifierNombre(ANumeroStructurePRV, &TypeStructurePRV::NombreClasses, ANombreClasses, AActualiserRelationsDiscipline);
}

void TServiceStructurePRV::ModifierNombreGroupes(uint32_t ANumeroStructurePRV, uint32_t ANombreGroupes,
                                                 bool AActualiserRelationsDiscipline) {
  ModifierNombre(ANumeroStructurePRV, &TypeStructurePRV::NombreGroupes, ANombreGroupes, AActualiserRelationsDiscipline);
}

bool TServiceStructurePRV::ActualiserRelationsDiscipline(uint32_t ANumeroStructurePRV) {
  TypeStructurePRV structure;
  if (!Xi().TryLireArticle(ANumeroStructurePRV, structure)) return false;
  TBaseXiTrv& base = BaseTrv();
  bool reussi = true;
  // Each deletion or creation stands on its own: one that fails is noted
  // and the next one is tried.
  const auto essayer = [&reussi](const std::function<void()>& AEtape) {
    try {
      AEtape();
    } catch (...) {
      reussi = false;
    }
  };
  for (const TypeGenreStructure genre : {GS_Classe, GS_Groupe}) {
    TCardinalDynArray relations;
    base.XiRelationDisciplineStructurePRV()->NumerosRelationsDeStructureEtGenre(ANumeroStructurePRV, genre, relations);
    const uint32_t existantes = static_cast<uint32_t>(relations.Length());
    const uint32_t voulues = genre == GS_Classe ? structure.NombreClasses : structure.NombreGroupes;
    if (voulues < existantes) {
      for (uint32_t rang = voulues; rang < existantes; ++rang)
        essayer([&] {
          Service<IServiceRelationDisciplineStructurePRV>()->Supprimer(relations[static_cast<int32_t>(rang)]);
        });
    } else if (existantes < voulues) {
      const TypeListeCardinal disciplines =
          base.XiRelationStructureMatiereMEF()->NumerosDisciplinesDeStructure(ANumeroStructurePRV);
      if (disciplines.Count() == 0) continue;
      const uint32_t discipline = disciplines.Element(0);
      for (uint32_t indice = existantes + 1; indice <= voulues; ++indice)
        essayer([&] {
          uint32_t cree = 0;
          Service<IServiceRelationDisciplineStructurePRV>()->Creer(ANumeroStructurePRV, indice, discipline, genre,
                                                                   cree);
        });
    }
  }
  return reussi;
}

void TServiceStructurePRV::Supprimer(uint32_t ANumeroStructurePRV) {
  SuppressionEnCascade(Xi(), ANumeroStructurePRV, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray relations;
    base.XiRelationDisciplineStructurePRV()->NumerosRelationsDeStructure(ANumeroStructurePRV, relations);
    SupprimerLignes<IServiceRelationDisciplineStructurePRV>(relations);
    SupprimerLignes<IServiceRelationStructureMatiereMEF>(
        base.XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(ANumeroStructurePRV).VersTableau());
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_StructurePRV_Operations.inc"
