#pragma once
// What the tests of the service descriptions share: a method's description
// written back in the declarations' own form, its translations one line
// each, and the message of the exception a call raises; the checks of a
// table of interfaces (GUID, name, method count, registration), of a table
// of methods (signature and translations) against hand-written expectations,
// and of an interface's getter.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Texte.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/tests/AppelServiceEssai.h"

// The size of an interface's full list of operations.
template <class I>
size_t NombreOperationsEssai() {
  return std::size(I::cOperations);
}

// The interface's full list of operations, "A, B, C".
template <class I>
std::string NomsOperationsEssai() {
  std::string texte;
  for (size_t i = 0; i < std::size(I::cOperations); ++i) texte += (i != 0 ? ", " : "") + VersUtf8(I::cOperations[i]);
  return texte;
}
// The described methods' names in slot order, "A, B, C".
std::string NomsMethodesEssai(const TDescriptionService& ADescription);

// "Nom(const AParam: array of Cardinal; out ANumeroCree: Cardinal): IResultat options 12".
std::string TexteMethodeEssai(const TDescriptionMethode& AMethode);
// "path: genre [genre parameter] table, table".
std::vector<std::string> TraductionsEssai(const TDescriptionMethode& AMethode);
// The message of the Exception AAppel raises; "(aucune exception)" when none.
Chaine MessageExceptionEssai(const std::function<void()>& AAppel);

// The getter on a list without the service refuses with "Service non
// recensé" and the GUID in braces; on a list holding an object that offers
// the interface, it gives that object.
template <class I, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)>
void VerifierGetterEssai(const TDescriptionService& ADescription, const char* AGuid) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] {
              IPtr<I> service;
              AGetter(&liste, service);
            })),
            std::string("Service non recensé ") + AGuid);
  IPtr<TAppelServiceEssai> appel(new TAppelServiceEssai(ADescription, nullptr, true));
  IPtr<I> enregistre = appel->template Service<I>();
  liste.SetProxy(I::IID, enregistre.get());
  IPtr<I> service;
  AGetter(&liste, service);
  EXPECT_EQ(service.get(), enregistre.get()) << AGuid;
  liste.Vider();
}

// The description's GUID, name, method count and registration.
void VerifierInterfaceEssai(const char* ANom, const TDescriptionService& ADescription, const char* AGuid,
                            int32_t ANombreMethodes);
// The method of rank ARang written as TexteMethodeEssai writes it, and its
// translations.
void VerifierMethodeEssai(const TDescriptionService& ADescription, int32_t ARang, const char* ATexte,
                          const std::vector<std::string>& ATraductions);

struct TCasInterfaceEssai {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};
void VerifierInterfacesEssai(const std::vector<TCasInterfaceEssai>& ACas);

struct TCasMethodeEssai {
  const TDescriptionService& Description;
  int32_t Rang;
  const char* Texte;
  std::vector<std::string> Traductions;
};
void VerifierMethodesEssai(const std::vector<TCasMethodeEssai>& ACas);
