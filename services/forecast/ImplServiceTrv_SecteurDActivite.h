#pragma once
// The business sectors of the orientation specialities. Plain registration,
// mask 10. A deletion leaves the sector's specialities without sector
// (through the specialities' service) and deletes the row, in one
// transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SecteurDActivite.h"

class TServiceSecteurDActivite final : public TServiceLocal, public IServiceSecteurDActivite {
  MK_CLASSE(TServiceSecteurDActivite);

 public:
  TServiceSecteurDActivite(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeSecteurDActivite& ASecteurDActivite, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident.
  void Modifier(uint32_t ANumeroSecteurDActivite, TypeSecteurDActivite& ASecteurDActivite) override;
  // The row must exist; then, in one transaction, each speciality of the
  // sector rewritten with sector 0, and the row deleted. Any failure undoes
  // everything.
  void Supprimer(uint32_t ANumeroSecteurDActivite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSecteurDActivite& Xi() const;
};
