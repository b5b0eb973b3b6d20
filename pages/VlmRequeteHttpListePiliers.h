#pragma once
// TRequeteHttpListePiliers: "ListePiliers", the pillars an evaluation may
// assess, for the evaluation editor of the teachers' and the
// establishment's spaces. For an evaluation kept from a former year: the
// pillars of its items at the level of its first item. Otherwise the
// pillars of the level ("Palier") that the teacher may enter for the
// service, or that the staff member may reach for the class or group
// ("Ressource"). Then, for a staff member editing a current evaluation, the
// modern-language services of the resource.
//
// The user named by the request ("Professeur", read as a user of the
// space's kind) must be the connected user: nobody lists another user's
// pillars. A teacher gets none for a service he does not teach, a staff
// member none, nor any service, for a class or group he is not linked to.
// Main thread only.
#include <cstdint>

#include "web/RequeteHttpConsultation.h"

enum TypeHttpRessource : uint8_t;

class TRequeteHttpListePiliers : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListePiliers);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  bool RessourcePermise(const TypeParametresHttpConsultation& AParametres, uint32_t ARessource,
                        TypeHttpRessource AGenre) const;
};
