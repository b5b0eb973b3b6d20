#pragma once
// The program-wide registry of application services: six lists, one per kind
// and priority. The message loop invokes the S_Defaut services when its queue
// is empty and the S_OnIdle services from its idle handler; within a kind,
// PS_1 services run before PS_2, which run before PS_3, and within a list in
// registration order. The lists are created on first use and freed by the
// exit finalisers. Main thread only.
#include "foundation/ClasseFinalisable.h"
#include "shell/ServiceMorvane.h"

class TServicesApplication : public TClasseFinalisable {
  MK_CLASSE(TServicesApplication);

 public:
  enum TypeGenreService { S_Defaut, S_OnIdle };
  enum TypePriorite { PS_1, PS_2, PS_3 };

  // Takes the service out of every list, appends it to the list of its kind
  // and priority and, with AActiver, switches it on. True when it was not
  // registered before.
  static bool Ajouter(const IPtr<IServiceMorvane>& AServiceMorvane, TypeGenreService AGenreService,
                      TypePriorite APriorite, bool AActiver);
  // For each kind, takes the service out of the first list holding it. True
  // when found anywhere; false, creating nothing, before any registration.
  static bool Enlever(const IPtr<IServiceMorvane>& AServiceMorvane);
  // Invokes every service of the kind that is on. The error each returns is
  // reported by the service itself; an exception of a service passes on.
  static void Invoquer(TypeGenreService AGenreService);
  // Switches every registered service off.
  static void Arreter();
  // Whether the lists exist.
  static bool ListesCreees();
  static void Finaliser();
};
