#pragma once
// The publication stand-in that the space pages' tests and the spaces' test
// server register: reference-counted, found under the publication
// interface, the spaces' pages named as the program names them.
#include <iterator>

#include "foundation/ObjetInterfacable.h"
#include "http/tests/GestionPublicationEssai.h"
#include "shell/GestionnaireTraductionHttp.h"

class TPublicationEspacesEssai : public TObjetInterfacable, public TGestionPublicationEssai {
 public:
  TPublicationEspacesEssai() : TObjetInterfacable(true) {}
  Chaine NomPageEspace(TypeGenreEspace AGenreEspace) override {
    static constexpr const char16_t* kPages[kNombreGenresEspace] = {u"",
                                                                    u"professeur.html",
                                                                    u"parent.html",
                                                                    u"eleve.html",
                                                                    u"entreprise.html",
                                                                    u"academie.html",
                                                                    u"mobile.eleve.html",
                                                                    u"mobile.parent.html",
                                                                    u"mobile.professeur.html",
                                                                    u"",
                                                                    u"",
                                                                    u"",
                                                                    u"",
                                                                    u"viescolaire.html"};
    return AGenreEspace < std::size(kPages) ? Chaine(kPages[AGenreEspace]) : Chaine();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPublicationEspacesEssai, IGestionPublicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};
