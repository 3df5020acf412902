/*
 * Builds effect records on the heap; the returned pointer converts to the const TPropertyPtr.
 */
#include "duel/Property.h"

std::shared_ptr<TProperty> TProperty::Create(int id, int value, int damage, int comboRequired) {
	auto property = std::make_shared<TProperty>();
	property->id = id;
	property->value = value;
	property->damage = damage;
	property->comboRequired = comboRequired;
	return property;
}
