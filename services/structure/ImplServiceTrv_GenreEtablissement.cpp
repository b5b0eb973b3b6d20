#include "services/structure/ImplServiceTrv_GenreEtablissement.h"

#include "base/BaseXiTrv.h"
#include "foundation/TypeListe.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"

MK_DEFINIR_CLASSE(TServiceGenreEtablissement, TServiceLocal, nullptr)

TServiceGenreEtablissement::TServiceGenreEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                       TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceGenreEtablissement::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceGenreEtablissement, cMasqueClientsTrvEtVlm);
}

TXiGenreEtablissement& TServiceGenreEtablissement::Xi() const { return *BaseTrv().XiGenreEtablissement(); }

void TServiceGenreEtablissement::CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeGenreEtablissement>(Xi(), AGenreEtablissement);
}

void TServiceGenreEtablissement::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeGenreEtablissement>(
      Xi(), [&](TypeGenreEtablissement& AGenre) { AGenre.Libelle = ALibelle; });
}

void TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
  SuppressionEnCascade(Xi(), ANumeroGenreEtablissement, Controle::Supprimable, [&] {
    TypeListeCardinal etablissements;
    Xi().NumerosReferencantDepuis(ANumeroGenreEtablissement, BaseTrv().XiEtablissement(), etablissements);
    const uint32_t vide = Xi().NumeroGenreVide();
    for (int32_t i = 0; i < etablissements.Count(); ++i)
      Service<IServiceEtablissement>()->ModifierGenreEtablissement(etablissements.Element(i), vide);
  });
}

bool TServiceGenreEtablissement::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceGenreEtablissement, IServiceGenreEtablissement>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_GenreEtablissement_Operations.inc"
