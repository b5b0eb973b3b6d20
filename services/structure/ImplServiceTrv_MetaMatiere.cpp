#include "services/structure/ImplServiceTrv_MetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/XiClientServeurBase.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMetaMatiere, IServiceMetaMatiere, DescriptionServiceMetaMatiere,
                         cMasqueClientsTrvEtVlm)

TXiMetaMatiere& TServiceMetaMatiere::Xi() const { return *BaseTrv().XiMetaMatiere(); }

void TServiceMetaMatiere::CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMetaMatiere);
}

void TServiceMetaMatiere::Creer(const Chaine& ALibelle, const Chaine& ALibelleLong, uint32_t ANumeroPilierDeCompetence,
                                uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMetaMatiere& AMeta) {
    AMeta.Libelle = ALibelle;
    AMeta.LibelleLong = ALibelleLong;
    AMeta.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  });
}

void TServiceMetaMatiere::Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere,
                                   bool AForcerModification) {
  if (!AForcerModification) Verifier(&Xi(), ANumeroMetaMatiere, Controle::Modifiable);
  RemplacementSurModele(Xi(), ANumeroMetaMatiere, AMetaMatiere);
}

void TServiceMetaMatiere::Supprimer(uint32_t ANumeroMetaMatiere) {
  const uint32_t m = ANumeroMetaMatiere;
  DansTransaction([&] {
    // Inside the transaction: a refused meta-subject leaves nothing behind
    // either way.
    Verifier(&Xi(), m, Controle::Supprimable);
    TBaseXiTrv& base = BaseTrv();
    {
      // Deleting a parent history row takes its detail rows with it: a row
      // already gone when its turn comes is skipped rather than refused.
      TXiHistorique& historiques = *base.XiHistorique();
      TCardinalDynArray numeros;
      historiques.NumerosHistoriquesDeMetaMatiere(m, numeros);
      if (numeros.Length() != 0) {
        const IPtr<IServiceHistorique> service = Service<IServiceHistorique>();
        for (const uint32_t h : numeros)
          if (historiques.ArticleExiste(h)) service->Supprimer(h);
      }
    }
    {
      const TypeListeCardinal matieres = base.XiMatiere()->GetMatieresDeMetaMatiere(m);
      if (matieres.Count() != 0)
        Service<IServiceMatiere>()->ModifierMetaMatiereTableau(matieres.VersTableau(), 0, OOT_AnnulerSiErreur);
    }
    {
      const TypeListeCardinal niveaux = base.XiRelationNiveauMetaMatiere()->NumerosRelationsDeMetaMatiere(m);
      if (niveaux.Count() != 0) {
        const IPtr<IServiceRelationNiveauMetaMatiere> service = Service<IServiceRelationNiveauMetaMatiere>();
        for (const uint32_t r : niveaux.VersTableau()) service->Supprimer(r);
      }
    }
    {
      TCardinalDynArray appreciations;
      base.XiAppreciationAnnuelle()->NumerosAppreciationsAnnuellesDeMetaMatiere(m, appreciations);
      if (appreciations.Length() != 0) {
        const IPtr<IServiceAppreciationAnnuelle> service = Service<IServiceAppreciationAnnuelle>();
        for (const uint32_t a : appreciations) service->Supprimer(a);
      }
    }
    {
      TCardinalDynArray examens;
      base.XiRelationExamenScolaireMetaMatiere()->NumerosRelationsDeMetaMatiere(m, examens);
      if (examens.Length() != 0) {
        const IPtr<IServiceRelationExamenScolaireMetaMatiere> service =
            Service<IServiceRelationExamenScolaireMetaMatiere>();
        for (const uint32_t r : examens) service->Supprimer(r);
      }
    }
    {
      const TypeListeCardinal profs = base.XiRelationProfMetaMatiere()->NumerosRelationsDeMetaMatiere(m);
      if (profs.Count() != 0) {
        const IPtr<IServiceRelationProfMetaMatiere> service = Service<IServiceRelationProfMetaMatiere>();
        for (const uint32_t r : profs.VersTableau()) service->Supprimer(r);
      }
    }
    Service<IServiceRelationMetaMatiereEleve>()->SupprimerTableau(
        base.XiRelationMetaMatiereEleve()->NumerosRelationsDeMetaMatiere(m).VersTableau(), OOT_AnnulerSiErreur);
    Suppression(Xi(), m, Controle::Aucun);
  });
}

IPtr<IResultat> TServiceMetaMatiere::SupprimerInutilisees(TypeOptionOperationTableau AOption) {
  TXiMetaMatiere& table = Xi();
  IPtr<IResultat> partiel;
  ResultatBase::CreerResultatSuppressionTableauPartielle(false, partiel);
  const IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(partiel);
  edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(&table)));
  // Listed once, before anything goes, in ident order; each is judged at
  // its turn, as a deletion before it may have changed what names it. One
  // passed over counts as nothing.
  TDynArray<uint32_t> numeros;
  table.GetNumerosParIdent(numeros);
  for (const uint32_t numero : numeros) {
    if (!table.EstSupprimable(numero) || table.EstReference(numero)) continue;
    ElementTableau(*edition, numero, AOption, Comptage::Succes, Capture::Exceptions, [&] {
      Supprimer(numero);
      return IPtr<IResultat>();
    });
  }
  IPtr<IResultat> resultat;
  edition->GetResultatSiNecessaire(resultat, static_cast<uint8_t>(AOption));
  return resultat;
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_MetaMatiere_Operations.inc"
