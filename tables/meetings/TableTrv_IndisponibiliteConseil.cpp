#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"

#include "foundation/TypeListe.h"
#include "tables/common/CleIndex.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

MK_DEFINIR_CLASSE(TXiIndisponibiliteConseil_Base, TXiClientServeur<TypeIndisponibiliteConseil>, nullptr)
MK_DEFINIR_CLASSE(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base, nullptr)

TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils) : FConseils(AConseils) {
  FIndexConseilPlaceFin = DeclarerIndex(false, {u"NumeroConseil", u"PlaceFin"});
}

void TXiIndisponibiliteConseil_Base::DeclarerReferences() {
  TXiClientServeur<TypeIndisponibiliteConseil>::DeclarerReferences();
  DeclarerReference(u"NumeroConseil", FConseils, false);
}

void TXiIndisponibiliteConseil_Base::NumerosIndisponibilitesDeConseil(uint32_t ANumeroConseil,
                                                                      TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexConseilPlaceFin, {ANumeroConseil}, ANumeros);
}

void TXiIndisponibiliteConseil_Base::NumerosIndisponibilitesDeSessionConseil(uint32_t ANumeroSession,
                                                                             TCardinalDynArray& ANumeros) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcours(parcours);
  while (ParcoursSuivant(parcours)) {
    const uint32_t conseil =
        static_cast<const TypeIndisponibiliteConseil*>(RecordDeNumero(parcours.NumeroCourant))->NumeroConseil;
    // 0 when the council does not exist.
    const uint32_t session = FConseils != nullptr ? FConseils->NumeroSessionDeConseil(conseil) : 0;
    if (session == ANumeroSession) liste.Ajouter(parcours.NumeroCourant);
  }
  ANumeros = liste.VersTableau();
}

TXiIndisponibiliteConseil::TXiIndisponibiliteConseil(TXiConseilDeClasse* AConseils)
    : TXiIndisponibiliteConseil_Base(AConseils) {}
