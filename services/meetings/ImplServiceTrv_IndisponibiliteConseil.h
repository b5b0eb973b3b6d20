#pragma once
// The places of a council session where a council may not be placed: plain
// creation, change and deletion, and the two range operations that keep one
// council's rows disjoint and non-adjacent (an addition merges, a cut
// splits). The class-council service keeps them with its councils; the
// council sheet reads them. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteConseil.h"

class TServiceIndisponibiliteConseil final : public TServiceLocal, public IServiceIndisponibiliteConseil {
  MK_CLASSE(TServiceIndisponibiliteConseil);

 public:
  TServiceIndisponibiliteConseil(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeIndisponibiliteConseil& AIndisponibiliteConseil, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroConseil, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t& ANumeroCree) override;
  void ModifierPlaces(uint32_t ANumeroIndisponibiliteConseil, uint32_t APlaceDebut, uint32_t APlaceFin) override;
  IPtr<IResultat> ModifierPlacesTableau(TOpenArray<uint32_t> ATableauIndisponibilitesConseil, uint32_t APlaceDebut,
                                        uint32_t APlaceFin, TypeOptionOperationTableau AOption) override;
  // [AEffaceDebut, AEffaceFin] cut out of the council's rows (a row that
  // holds it is split in two). No transaction of its own: the steps done
  // stay unless the caller's is rolled back. An absent council (0 included):
  // "Article inexistant".
  void EnleverAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AEffaceDebut, uint32_t AEffaceFin) override;
  // [AAjoutDebut, AAjoutFin] merged with every row of the council it
  // overlaps or touches, in one transaction of its own: a failing step
  // undoes the whole.
  void AjouterAuConseil(uint32_t ANumeroConseilDeClasse, uint32_t AAjoutDebut, uint32_t AAjoutFin) override;
  // No transaction of its own.
  void Supprimer(uint32_t ANumeroIndisponibiliteConseil) override;
  MK_OPERATIONS_GENEREES(TServiceIndisponibiliteConseil);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiIndisponibiliteConseil& Xi() const;
};
