#include "services/structure/ImplServiceTrv_PoleDisciplinaire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationProfPoleDisciplinaire.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/teaching/TableTrv_PoleDisciplinaire.h"
#include "tables/teaching/TableTrv_RelationProfPoleDisciplinaire.h"

MK_DEFINIR_CADRE_SERVICE(TServicePoleDisciplinaire, IServicePoleDisciplinaire, DescriptionServicePoleDisciplinaire,
                         cMasqueClientsTrvEtVlm)

TXiPoleDisciplinaire& TServicePoleDisciplinaire::Xi() const { return *BaseTrv().XiPoleDisciplinaire(); }

void TServicePoleDisciplinaire::CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APoleDisciplinaire);
}

void TServicePoleDisciplinaire::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePoleDisciplinaire& APole) { APole.Libelle = ALibelle; });
}

void TServicePoleDisciplinaire::ModifierLibelle(uint32_t ANumeroPoleDisciplinaire, const Chaine& ALibelle) {
  ModificationChamp(Xi(), ANumeroPoleDisciplinaire, &TypePoleDisciplinaire::Libelle, ALibelle);
}

void TServicePoleDisciplinaire::ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroCoordinateur, true);
  ModificationChamp(Xi(), ANumeroPoleDisciplinaire, &TypePoleDisciplinaire::NumeroCoordinateur, ANumeroCoordinateur);
}

IPtr<IResultat> TServicePoleDisciplinaire::ModifierCoordinateurTableau(TOpenArray<uint32_t> ATableauPoleDisciplinaires,
                                                                       uint32_t ANumeroCoordinateur,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauPoleDisciplinaires, AOption,
                          [&](uint32_t ANumero) { ModifierCoordinateur(ANumero, ANumeroCoordinateur); });
}

void TServicePoleDisciplinaire::Supprimer(uint32_t ANumeroPoleDisciplinaire) {
  const uint32_t pole = ANumeroPoleDisciplinaire;
  SuppressionEnCascade(Xi(), pole, Controle::Supprimable, [&] {
    TCardinalDynArray liens;
    BaseTrv().XiRelationProfPoleDisciplinaire()->NumerosRelationsDePole(pole, liens);
    SupprimerLignes<IServiceRelationProfPoleDisciplinaire>(liens);
  });
}
