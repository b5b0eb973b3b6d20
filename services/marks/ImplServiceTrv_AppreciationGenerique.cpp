#include "services/marks/ImplServiceTrv_AppreciationGenerique.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAppreciationGenerique, IServiceAppreciationGenerique,
                         DescriptionServiceAppreciationGenerique, cMasqueClientsTrvEtVlm)

TXiAppreciationGenerique& TServiceAppreciationGenerique::Xi() const { return *BaseTrv().XiAppreciationGenerique(); }

void TServiceAppreciationGenerique::CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAppreciationGenerique);
}

void TServiceAppreciationGenerique::Creer(uint32_t ANumeroFamilleGenerique, const Chaine& ALibelle,
                                          uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiFamilleGenerique()->VerifierArticleExiste(ANumeroFamilleGenerique, false);
  base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAppreciationGenerique& AAppreciation) {
    AAppreciation.NumeroFamilleGenerique = ANumeroFamilleGenerique;
    AAppreciation.Libelle = ALibelle;
    AAppreciation.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceAppreciationGenerique::Supprimer(uint32_t ANumeroAppreciationGenerique, bool) {
  Suppression(Xi(), ANumeroAppreciationGenerique, Controle::Existence);
}

IPtr<IResultat> TServiceAppreciationGenerique::SupprimerTableau(TOpenArray<uint32_t> ATableauAppreciationGeneriques,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauAppreciationGeneriques, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero, false); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AppreciationGenerique_Operations.inc"
