#pragma once
// The rooms' service as the storage tests stand it in: only the creation of
// a room by name is ever called on their side, so every other method fails
// the test that would call it. A test's stand-in derives from it and gives
// Creer. Main thread only.
#include <gtest/gtest.h>

#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Salle.h"

class TServiceSalleCreationEssai : public TObjetInterfacable, public IServiceSalle {
 public:
  TServiceSalleCreationEssai() : TObjetInterfacable(true) {}
  IServiceSalle* CommeInterface() { return this; }

  void CreerSurModele(TypeSalle&, uint32_t&) override { Inattendu("CreerSurModele"); }
  void ModifierNom(uint32_t, const Chaine&) override { Inattendu("ModifierNom"); }
  void ModifierNombreDOccurences(uint32_t, int32_t) override { Inattendu("ModifierNombreDOccurences"); }
  IPtr<IResultat> ModifierNombreDOccurencesTableau(TOpenArray<uint32_t>, int32_t, TypeOptionOperationTableau) override {
    return Inattendu("ModifierNombreDOccurencesTableau");
  }
  void ModifierCapacite(uint32_t, uint32_t) override { Inattendu("ModifierCapacite"); }
  IPtr<IResultat> ModifierCapaciteTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) override {
    return Inattendu("ModifierCapaciteTableau");
  }
  void ModifierSite(uint32_t, uint32_t) override { Inattendu("ModifierSite"); }
  IPtr<IResultat> ModifierSiteTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) override {
    return Inattendu("ModifierSiteTableau");
  }
  void ModifierSalleGEP(uint32_t, uint32_t) override { Inattendu("ModifierSalleGEP"); }
  void ModifierInfos(uint32_t, const Chaine&) override { Inattendu("ModifierInfos"); }
  IPtr<IResultat> ModifierInfosTableau(TOpenArray<uint32_t>, const Chaine&, TypeOptionOperationTableau) override {
    return Inattendu("ModifierInfosTableau");
  }
  void ModifierEmailResponsable(uint32_t, const Chaine&) override { Inattendu("ModifierEmailResponsable"); }
  void Supprimer(uint32_t) override { Inattendu("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    return Inattendu("SupprimerTableau");
  }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { return Inattendu("SupprimerToutes"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSalleCreationEssai, IServiceSalle>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  static IPtr<IResultat> Inattendu(const char* AMethode) {
    ADD_FAILURE() << "IServiceSalle." << AMethode << " n'est pas attendu";
    return nullptr;
  }
};
