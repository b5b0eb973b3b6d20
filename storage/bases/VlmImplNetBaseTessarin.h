#pragma once
// TVlmImplNetBaseTessarin: the link between a product base and the block of
// the teachers' offline grade book: it declares the stored group "TESSARIN"
// over that block and keeps it. Also offers the correction that gives the
// classes of very old bases their level's competence pillars.
#include "foundation/ObjetInterfacable.h"
#include "storage/common/I_NetBaseTessarin.h"

class TBaseXiTrv;
class TNetBaseClientServeurVLM;

class TVlmImplNetBaseTessarin : public TObjetInterfacable, public INetBaseTessarin {
  MK_CLASSE(TVlmImplNetBaseTessarin);

 public:
  // ANetBase is not counted; the link lives as long as the base keeps it.
  TVlmImplNetBaseTessarin(TNetBaseClientServeurVLM* ANetBase, bool ALiberationAuto = true);
  ~TVlmImplNetBaseTessarin() override;

  void DeclarerNetParametres() override;
  TNetParametresTessarin* GetNetParametres() override { return FNetParametresTessarin; }

  // For each class of the seven built-in levels (creation origins 1 to 7,
  // in that order), creates each missing class / pillar relation of its
  // level through the class / pillar service; a failure is skipped.
  static void CreerRelationsClassesPiliers(TBaseXiTrv* ABaseXi);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TNetBaseClientServeurVLM* FNetBase;                        // not counted
  TNetParametresTessarin* FNetParametresTessarin = nullptr;  // held by the base's parameter datum
};
