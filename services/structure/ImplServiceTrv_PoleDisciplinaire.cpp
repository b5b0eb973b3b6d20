#include "services/structure/ImplServiceTrv_PoleDisciplinaire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"

MK_DEFINIR_CADRE_SERVICE(TServicePoleDisciplinaire, IServicePoleDisciplinaire, DescriptionServicePoleDisciplinaire,
                         cMasqueClientsTrvEtVlm)

TXiPoleDisciplinaire& TServicePoleDisciplinaire::Xi() const { return *BaseTrv().XiPoleDisciplinaire(); }

void TServicePoleDisciplinaire::CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APoleDisciplinaire);
}

void TServicePoleDisciplinaire::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePoleDisciplinaire& APole) { APole.Libelle = ALibelle; });
}

void TServicePoleDisciplinaire::ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroCoordinateur, true);
  ModificationChamp(Xi(), ANumeroPoleDisciplinaire, &TypePoleDisciplinaire::NumeroCoordinateur, ANumeroCoordinateur);
}

void TServicePoleDisciplinaire::Supprimer(uint32_t ANumeroPoleDisciplinaire) {
  const uint32_t pole = ANumeroPoleDisciplinaire;
  SuppressionEnCascade(Xi(), pole, Controle::Supprimable, [&] {
    TCardinalDynArray liens;
    BaseTrv().XiRelationProfPoleDisciplinaire()->NumerosRelationsDePole(pole, liens);
    SupprimerLignes<IServiceRelationProfPoleDisciplinaire>(liens);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PoleDisciplinaire_Operations.inc"
