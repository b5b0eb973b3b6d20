#pragma once
// The auxiliary base of the grade-book import: a second base of the
// product, beside the school base, under a free base number, into which the
// teacher's grade-book base is read from the stream it came in. Its files
// are never opened for writing and it is never recorded among the recently
// opened bases; it carries the product's local services (and a local
// external-file service) so that the grade-book base can be worked on in
// this program.
//
// TInstanciateurBaseAuxiliaire builds the couple (base object, auxiliary
// net base) when the list of open bases asks it for a free number, and
// equips it: the compaction service, the lock handler without message box,
// the product's external-file configuration, the local registry.
// TInstanciateurClientServeurBaseTessarin, the import's, also gives the
// base the formatters of the grade-book files. The couple is freed with
// ListeNetBases::LibererNetBase. Instanciators are counted; the bases they
// create hold them. Main thread only.
#include <cstdint>

#include "link/CustomInstanciateurBase.h"
#include "storage/bases/NetBaseClientServeurVLM.h"

class TBaseXiVlm;

class TVlmNetBaseAuxiliaire : public TNetBaseClientServeurVLM {
  MK_CLASSE(TVlmNetBaseAuxiliaire);

 public:
  // The product base's constructor, default session, no initial operation.
  TVlmNetBaseAuxiliaire(uint32_t ANumeroBase, TNetFichierParametresClass AClasseFichierParametres,
                        TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                        TBaseXi* ABaseXi);

  // Read-only, the one mode: GOF_LectureSeule.
  void GetModesOuvertureParDefaut(TypeModesOuverture& AModes) override;
  // Nothing: an auxiliary base is not one the person opened.
  void MemoriserBase() override;
};

class TInstanciateurBaseAuxiliaire : public TCustomInstanciateurBase {
  MK_CLASSE(TInstanciateurBaseAuxiliaire);

 public:
  TInstanciateurBaseAuxiliaire();

  // CreerCouple, then ApresCreation on the new net base; when the latter
  // fails, both are freed and the exception passes (the caller gets
  // nothing).
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  // No interlocutor: an auxiliary base gives no serialisation context.
  void GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) override;

  // A TBaseXiVlm of ANumeroBase and its TVlmNetBaseAuxiliaire (the
  // product's parameters file, the program's events manager, this
  // instanciator), given a new TCompactageNetBase and a new
  // TGestionnaireResultatVerrouillageFichierAuxiliaire; the base object's
  // external-file table takes a TInstanciateurConfigurationFichierExterneVlm.
  // The caller owns both.
  virtual void CreerCouple(int32_t ANumeroBase, TBaseXiVlm*& ABaseXi, TNetBase*& ANetBase);
  // The product's local registry TProxiesServicesLocauxVlm over (base
  // object, ANetBase), a TServiceFichierExterne created in it, and the
  // registry made ANetBase's list of local services (the previous one
  // freed).
  virtual void ApresCreation(TNetBase* ANetBase);
};

class TInstanciateurClientServeurBaseTessarin : public TInstanciateurBaseAuxiliaire {
  MK_CLASSE(TInstanciateurClientServeurBaseTessarin);

 public:
  // A new TListeNetFormatterClassTessarin.
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;
};
