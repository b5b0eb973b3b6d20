#include "platform/RessourcesPlateforme.h"

const TResourceString rsEntierInvalide{"plateforme.EntierInvalide",
                                       u"'%s' n'est pas une valeur entière valide"};
const TResourceString rsReelInvalide{"plateforme.ReelInvalide",
                                     u"'%s' n'est pas une valeur en virgule flottante valide"};
const TResourceString rsFormatIncorrect{"plateforme.FormatIncorrect",
                                        u"Format '%s' incorrect ou incompatible avec l'argument"};
const TResourceString rsArgumentDateIncorrect{"plateforme.ArgumentDateIncorrect",
                                              u"Argument de date incorrect"};
const TResourceString rsArgumentHeureIncorrect{"plateforme.ArgumentHeureIncorrect",
                                               u"Argument d'heure incorrect"};
const TResourceString rsDateInvalide{"plateforme.DateInvalide", u"'%s' n'est pas une date valide"};
const TResourceString rsTailleFluxIncorrecte{"plateforme.TailleFluxIncorrecte", u"Taille de flux incorrecte"};
const TResourceString rsErreurLectureFlux{"plateforme.ErreurLectureFlux", u"Erreur de lecture du flux"};
const TResourceString rsErreurEcritureFlux{"plateforme.ErreurEcritureFlux",
                                           u"Erreur d'écriture dans le flux"};
const TResourceString rsPositionFluxIncorrecte{"plateforme.PositionFluxIncorrecte",
                                               u"Position de flux incorrecte"};
const TResourceString rsTailleFluxNonModifiable{"plateforme.TailleFluxNonModifiable",
                                                u"La taille de ce flux ne peut pas être modifiée"};
const TResourceString rsMemoireFluxInsuffisante{"plateforme.MemoireFluxInsuffisante",
                                                u"Mémoire insuffisante pour agrandir le flux mémoire"};
const TResourceString rsErreurCreationFichier{"plateforme.ErreurCreationFichier",
                                              u"Impossible de créer le fichier \"%0:s\". %1:s"};
const TResourceString rsErreurOuvertureFichier{"plateforme.ErreurOuvertureFichier",
                                               u"Impossible d'ouvrir le fichier \"%0:s\". %1:s"};
const TResourceString rsErreurAccesFichier{"plateforme.ErreurAccesFichier",
                                           u"Erreur d'accès au fichier \"%0:s\". %1:s"};
const TResourceString rsDivisionParZero{"plateforme.DivisionParZero", u"Division par zéro"};
const TResourceString rsDebordementEntier{"plateforme.DebordementEntier", u"Débordement d'entier"};
const TResourceString rsOperationFlottanteIncorrecte{
    "plateforme.OperationFlottanteIncorrecte", u"Opération en virgule flottante incorrecte"};
const TResourceString rsDivisionFlottanteParZero{"plateforme.DivisionFlottanteParZero",
                                                 u"Division en virgule flottante par zéro"};
const TResourceString rsDebordementFlottant{"plateforme.DebordementFlottant",
                                            u"Débordement en virgule flottante"};
const TResourceString rsSousDebordementFlottant{"plateforme.SousDebordementFlottant",
                                                u"Dépassement inférieur en virgule flottante"};
const TResourceString rsErreurVerificationEtendue{"plateforme.ErreurVerificationEtendue",
                                                  u"Erreur de vérification d'étendue"};
const TResourceString rsDoublonsNonAutorises{"plateforme.DoublonsNonAutorises", u"Doublons non autorisés"};
const TResourceString rsIndiceListeHorsLimites{"plateforme.IndiceListeHorsLimites",
                                               u"Indice de liste hors limites (%d)"};
const TResourceString rsPageDeCodeInconnue{"plateforme.PageDeCodeInconnue", u"Page de code %d inconnue"};
const TResourceString rsGUIDInvalide{"plateforme.GUIDInvalide", u"'%s' n'est pas un GUID valide"};
const TResourceString rsGenerateurGUID{"plateforme.GenerateurGUID",
                                       u"Le générateur de GUID du système a échoué"};
const TResourceString rsElementIntrouvable{"plateforme.ElementIntrouvable", u"Elément introuvable"};
