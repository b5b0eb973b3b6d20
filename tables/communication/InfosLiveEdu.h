#pragma once
// The LiveEdu settings of the school (LiveEdu: the outside mail and identity
// service used for single sign-on): whether it is on, the site code, the
// fingerprint of its certificate and its domain. TInfosLiveEdu holds one
// record behind IInfosLiveEdu; the link's client keeps it current from the
// main server (link/InfosConnexion.h). Main thread only.
#include "foundation/ObjetInterfacable.h"
#include "platform/Boolean.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

struct TypeInfosLiveEdu {
  Boolean Actif;
  Chaine CodeSiteID;
  Chaine EmpreinteCertificat;
  Chaine NomDomaine;
};
MK_TYPEINFO_RECORD(TypeInfosLiveEdu, MK_CHAMP(TypeInfosLiveEdu, Actif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfosLiveEdu, CodeSiteID, &TypeInfo_String),
                   MK_CHAMP(TypeInfosLiveEdu, EmpreinteCertificat, &TypeInfo_String),
                   MK_CHAMP(TypeInfosLiveEdu, NomDomaine, &TypeInfo_String));

class IInfosLiveEdu : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{432E598E-CEBA-4CD5-9D44-16D71C4E81D8}"_guid;
  // A copy of the record.
  virtual TypeInfosLiveEdu GetInfos() = 0;
  virtual void SetInfos(const TypeInfosLiveEdu& AInfos) = 0;

 protected:
  ~IInfosLiveEdu() = default;
};

class TInfosLiveEdu : public TObjetInterfacable, public IInfosLiveEdu {
  MK_CLASSE(TInfosLiveEdu);

 public:
  // Self-freeing; the record empty.
  TInfosLiveEdu() : TObjetInterfacable(true) {}

  TypeInfosLiveEdu GetInfos() override { return FInfos; }
  void SetInfos(const TypeInfosLiveEdu& AInfos) override { FInfos = AInfos; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TypeInfosLiveEdu FInfos{};
};
