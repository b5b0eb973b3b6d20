#pragma once
// The pairs of a person's identifier in this system (kept scrambled like a
// login) and his identifier in the regional digital workspace. The table
// keeps (GenreRessource, IdentVIRAMEL, IdentENT) unique. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CorrespondanceENT.h"

class TServiceCorrespondanceENT final : public TServiceLocal, public IServiceCorrespondanceENT {
  MK_CLASSE(TServiceCorrespondanceENT);

 public:
  TServiceCorrespondanceENT(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeCorrespondanceENT& ACorrespondanceENT, uint32_t& ANumeroCree) override;
  // A row of the table's defaults with the kind, the identifier in this
  // system from its 136 hexadecimal characters (anything else:
  // EConvertError, nothing created) and the workspace's identifier.
  void Creer(TypeGenreRessourceCorrespondanceENT AGenreRessource, const Chaine& AIdentVIRAMEL,
             const Chaine& AIdentENT, uint32_t& ANumeroCree) override;
  void ModifierIdentENT(uint32_t ANumeroCorrespondanceENT, const Chaine& AIdentENT) override;
  // The row checked as deletable, then deleted; nothing else is touched.
  void Supprimer(uint32_t ANumeroCorrespondanceENT) override;
  MK_OPERATIONS_GENEREES(TServiceCorrespondanceENT);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCorrespondanceENT& Xi() const;
};
