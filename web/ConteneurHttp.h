#pragma once
// TConteneurHttp: the base of every object that answers a named function of
// the browser client (page requests, inputs, the fixed requests) and of the
// shared answer builders. It holds the published base it reads and that
// base's shared XML context; the request registry creates both the context
// and the objects, and holds every served object through IConteneurHttp.
// Request objects keep no state between requests. Main thread only.
#include "foundation/ObjetInterfacable.h"

class TBaseXiVlm;
class TXmlDonnee;

// Lets the registry hold every served object by one interface; no
// operation of its own.
class IConteneurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C9FDC507-C525-48EF-BD93-CA23ACB12E1D}"_guid;

 protected:
  ~IConteneurHttp() = default;
};

class TConteneurHttp : public TObjetInterfacable, public IConteneurHttp {
  MK_CLASSE(TConteneurHttp);

 public:
  // Freed with its last reference. References only: the registry owns the
  // context, the program the base.
  TConteneurHttp(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee);

  TBaseXiVlm* BaseXiVlm() const { return FBaseXiVlm; }
  TXmlDonnee* XmlDonnee() const { return FXmlDonnee; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TBaseXiVlm* FBaseXiVlm;
  TXmlDonnee* FXmlDonnee;
};
