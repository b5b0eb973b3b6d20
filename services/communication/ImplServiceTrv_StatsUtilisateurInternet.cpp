#include "services/communication/ImplServiceTrv_StatsUtilisateurInternet.h"

#include "base/BaseXiTrv.h"
#include "datacore/Referencement.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"

MK_DEFINIR_CADRE_SERVICE(TServiceStatsUtilisateurInternet, IServiceStatsUtilisateurInternet,
                         DescriptionServiceStatsUtilisateurInternet, cMasqueClientsTrvEtVlm)

TXiStatsUtilisateurInternet& TServiceStatsUtilisateurInternet::Xi() const {
  return *BaseTrv().XiStatsUtilisateurInternet();
}

void TServiceStatsUtilisateurInternet::Creer(TypeGenreEspace AEspace, uint32_t ANumeroArticleEspace,
                                             const TypeTableauFixeDeDomaineJour& AConnexion, uint32_t& ANumeroCree) {
  const TAssocParGenreValeurEtTable* assoc = BaseTrv().AssocParGenreValeurEtTable();
  const TXi* utilisateurs = assoc != nullptr ? assoc->TableDuGenre(&TypeInfo_TypeGenreEspace, AEspace) : nullptr;
  TXi::VerifierArticleExiste(utilisateurs, ANumeroArticleEspace, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeStatsUtilisateurInternet& AStats) {
    AStats.Espace = AEspace;
    AStats.NumeroUtilisateur = ANumeroArticleEspace;
    AStats.RangUtilisateur = 0;
    AStats.Connexion = AConnexion;
  });
}

void TServiceStatsUtilisateurInternet::Supprimer(uint32_t ANumeroStatsUtilisateurInternet) {
  Suppression(Xi(), ANumeroStatsUtilisateurInternet, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet_Operations.inc"
