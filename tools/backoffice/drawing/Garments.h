#pragma once

#include "backoffice/drawing/Tailor.h"

/// The cutting patterns, each drawn from the back to the front.
namespace backoffice::garments {

void shirt(Tailor &tailor);
void tShirt(Tailor &tailor);
void polo(Tailor &tailor);
void sweater(Tailor &tailor);
void cardigan(Tailor &tailor);
void hoodie(Tailor &tailor);
void blazer(Tailor &tailor);
void coat(Tailor &tailor);

void trousers(Tailor &tailor);
void jeans(Tailor &tailor);
void shorts(Tailor &tailor);
void skirt(Tailor &tailor);
void dress(Tailor &tailor);
void sundress(Tailor &tailor);

void scarf(Tailor &tailor);
void cap(Tailor &tailor);
void beanie(Tailor &tailor);
void socks(Tailor &tailor);
void bag(Tailor &tailor);

} // namespace backoffice::garments
