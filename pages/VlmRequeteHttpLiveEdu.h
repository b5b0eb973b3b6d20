#pragma once
// TRequeteHttpLiveEdu: "LiveEdu", the sign-in URL of the outside mail and
// identity service for the session's user, a deferred request: the first
// call starts the request of the URL on the LiveEdu manager
// (IGestionSSOLiveEdu) for the kind "GenreLiveEdu" (0 mail, 1 storage,
// 2 office) and the user's Live ID (the e-mail address of his LiveEdu
// account, empty without one); the browser then polls until "UrlEmail"
// carries the URL. While the service is not active in the school's
// settings, or no manager is registered, no request starts and the answer
// never holds a URL. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpLiveEdu : public TRequeteHttpConsultationDecalee {
  MK_CLASSE(TRequeteHttpLiveEdu);

 public:
  using TRequeteHttpConsultationDecalee::TRequeteHttpConsultationDecalee;

  bool TraitementTermine(TypeParametresHttpConsultation& AParametres, TObject& AEnCours) override;
  void LancerTraitement(TypeParametresHttpConsultation& AParametres, std::unique_ptr<TObject>& AEnCours) override;
  // While its thread still asks the service for the URL.
  bool TraitementActif(const TObject& AEnCours) const override;
};
