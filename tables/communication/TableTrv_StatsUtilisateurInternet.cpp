#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"

#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TXiStatsUtilisateurInternet_Base, TXiClientServeur<TypeStatsUtilisateurInternet>, nullptr)
MK_DEFINIR_CLASSE(TXiStatsUtilisateurInternet, TXiStatsUtilisateurInternet_Base, nullptr)

TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base(TXiEleve* AEleves,
                                                                   TXiInspecteurPedagogique* AInspecteurs,
                                                                   TXiMaitreDeStage* AMaitresDeStage,
                                                                   TXiPersonnel* APersonnels,
                                                                   TXiProfesseur* AProfesseurs,
                                                                   TXiResponsable* AResponsables)
    : FEleves(AEleves),
      FInspecteurs(AInspecteurs),
      FMaitresDeStage(AMaitresDeStage),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
  FIndexEspaceUtilisateurRang = DeclarerIndex(true, {u"Espace", u"NumeroUtilisateur", u"RangUtilisateur"});
  FIndexEspace = DeclarerIndex(false, {u"Espace"});
}

void TXiStatsUtilisateurInternet_Base::DeclarerReferences() {
  TXiClientServeur<TypeStatsUtilisateurInternet>::DeclarerReferences();
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreEspace, false, false, u"Espace", u"NumeroUtilisateur");
}

TXiStatsUtilisateurInternet::TXiStatsUtilisateurInternet(TXiEleve* AEleves, TXiInspecteurPedagogique* AInspecteurs,
                                                         TXiMaitreDeStage* AMaitresDeStage,
                                                         TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                         TXiResponsable* AResponsables)
    : TXiStatsUtilisateurInternet_Base(AEleves, AInspecteurs, AMaitresDeStage, APersonnels, AProfesseurs,
                                       AResponsables) {}

TypeListeCardinal TXiStatsUtilisateurInternet::GetStatsDUtilisateur(TypeGenreEspace AEspace,
                                                                    uint32_t ANumeroUtilisateur) {
  TypeListeCardinal stats;
  for (uint32_t numero : *this) {
    const auto* ligne = static_cast<const TypeStatsUtilisateurInternet*>(RecordDeNumero(numero));
    if (ligne->Espace == AEspace && ligne->NumeroUtilisateur == ANumeroUtilisateur) stats.Ajouter(numero);
  }
  return stats;
}
