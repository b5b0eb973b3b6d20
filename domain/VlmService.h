#pragma once
// Class-level operations over the teaching services of the current base,
// as far as the rights tests need them: whether a teacher teaches the
// current service, and the moves of the services' cursor to the subject
// service of a class part and to the service a service is attached to.
// Never instantiated; main thread only.
#include <cstdint>

class TService {
 public:
  TService() = delete;

  // The teacher is one of the current service's teachers: its own, its
  // parent's for a sub-subject service, and the co-teachers.
  static bool EstProfesseurDuServiceCourant(uint32_t ANumeroProfesseur);
  // For a sub-subject service that is the class part of a group's
  // sub-subject service: makes current the class part, for the same class,
  // of the group subject service (the parent's parent). When that service has
  // no class part for the class, the group subject service stays current and
  // the answer is False; when a parent is missing on the way, the service
  // stays current and the answer is False. Any other current service:
  // nothing moves, True.
  static bool AccederServiceMatiereDePartie();
  // Makes current the service the current one is attached to. Not attached:
  // nothing moves, True; an attachment ident that designates no service: the
  // current service stays, False.
  static bool AccederServiceRattachement();
};
