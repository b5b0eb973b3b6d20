#pragma once
// What the news and agenda pages share: whether a news item may be shown in
// a space today, the pupils' classes and groups whose news and events their
// families, the pupils themselves and their internship supervisors read,
// and the session's URL of a published external file. Main thread only.
#include <cstdint>
#include <functional>

#include "foundation/TypeListe.h"
#include "platform/Texte.h"
#include "tables/communication/Type_InternetPublic.h"
#include "web/RequeteHttpConsultation.h"

class TBaseXiVlm;
class TUtilitaireDivers;
struct TypeInternetInfosDiverses;

namespace VlmUtilitaireHttpActualites {

// The item is shown: published, in a published category, today (clamped to
// the school year) within its publication days, and, when it asks a
// question, asked for in the parents' space.
bool ActualiteVisible(TBaseXiVlm& ABase, const TypeInternetInfosDiverses& AActualite, TypeGenreEspace AGenreEspace);

// The pupil's classes then his groups over the school year, each as the
// kind of public (InternetPublic_Classe, InternetPublic_Groupe) and the
// number: AVisiter is called for each.
void VisiterClassesEtGroupesDEleve(TBaseXiVlm& ABase, uint32_t ANumeroEleve,
                                   const std::function<void(TypeGenreInternetPublic, uint32_t)>& AVisiter);

// The URL of the published external file for the request's session (the
// session's URL cipher applied when the request has one); empty when the
// file is not published.
Chaine UrlFichierExterne(const TUtilitaireDivers& AUtilitaire, const TypeParametresHttpConsultation& AParametres,
                         uint32_t ANumeroFichierExterne);

}  // namespace VlmUtilitaireHttpActualites
