#pragma once
// A base for the tests' stand-ins of the external-file service: every
// method raises "<method> non simulé" until the stand-in gives its own, so
// that a stand-in writes only the methods its test expects to be called,
// and a call it did not expect fails loudly.
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"

class TServiceFichierExterneNeutreEssai : public TObjetInterfacable, public IServiceFichierExterne {
 public:
  explicit TServiceFichierExterneNeutreEssai(bool ALibererSansReference) : TObjetInterfacable(ALibererSansReference) {}

  void CreerFichier(const Chaine&, uint32_t, TFluxSerialisable*, uint32_t&) override { NonSimule(u"CreerFichier"); }
  void CreerEnregistrement(const Chaine&, uint32_t, int64_t, const Chaine&, uint32_t&) override {
    NonSimule(u"CreerEnregistrement");
  }
  void CreerEnregistrementFichier(const Chaine&, uint32_t, TFluxSerialisable*, uint32_t&) override {
    NonSimule(u"CreerEnregistrementFichier");
  }
  void ModifierNomFichier(uint32_t, const Chaine&) override { NonSimule(u"ModifierNomFichier"); }
  void ModifierFichier(uint32_t, TFluxSerialisable*, bool) override { NonSimule(u"ModifierFichier"); }
  bool ModifierEnregistrement(uint32_t, TFluxSerialisable*) override { NonSimule(u"ModifierEnregistrement"); }
  bool RenommerFichierPhysique(const Chaine&, const Chaine&, uint32_t) override {
    NonSimule(u"RenommerFichierPhysique");
  }
  void GestionFichierPhysiqueAbsent(uint32_t) override { NonSimule(u"GestionFichierPhysiqueAbsent"); }
  void SupprimerFichier(uint32_t, bool) override { NonSimule(u"SupprimerFichier"); }
  bool SupprimerFichierPhysique(uint32_t) override { NonSimule(u"SupprimerFichierPhysique"); }
  void SupprimerArticle(uint32_t) override { NonSimule(u"SupprimerArticle"); }
  void SupprimerFichiersObsoletes() override { NonSimule(u"SupprimerFichiersObsoletes"); }
  void SupprimerRollBackInformations() override { NonSimule(u"SupprimerRollBackInformations"); }
  void RollBack() override { NonSimule(u"RollBack"); }
  void GetStreamFichier(uint32_t, TFluxSerialisable*&) override { NonSimule(u"GetStreamFichier"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFichierExterneNeutreEssai, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  [[noreturn]] static void NonSimule(const Chaine& AMethode) { throw Exception(AMethode + u" non simulé"); }
};
